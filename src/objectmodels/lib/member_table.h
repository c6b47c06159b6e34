// A class states each of its members once, as a row of its member table. Copying, comparing and both XML paths are
// walks over that table. members.h has the rows for the usual kinds of member.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "objectmodels/lib/element_forms.h"
#include "sax_util/element_map.h"
#include "uvel_util/xplatlib/cloneable_util.h"
#include "xml_util/xml_serializable.h"

namespace tarnel {

/// A member's element on both XML paths.
class MemberElement : public _sax_util::ElementMapEntry {
public:
    using ElementMapEntry::ElementMapEntry;

    virtual void Save(DataRecord& data, Element& parent) const = 0;
    virtual void Load(DataRecord& data, Element& parent) const = 0;

    std::function<void(DataRecord&)> beforeLoad = [](DataRecord&) {};
};

/// Joins a form to the member that `Locate` finds in a `Data`.
template <class Data, class Locate, class Form>
class BoundElement final : public MemberElement {
public:
    BoundElement(std::wstring_view name, Locate locate, Form form)
        : MemberElement(name), locate_(locate), form_(form) {}

    void Save(DataRecord& data, Element& parent) const override { form_.Save(parent, Name(), In(data)); }
    void Load(DataRecord& data, Element& parent) const override {
        beforeLoad(data);
        form_.Load(parent, Name(), In(data));
    }

    void Write(DataRecord& data, const _sax_util::Writer& writer) const override {
        form_.Write(writer, Name(), In(data));
    }
    void Reset(DataRecord& data) const override { form_.Reset(In(data)); }
    ZtValueKind StartElement(DataRecord& data, const _sax_util::ElementStart& start) const override {
        return form_.StartElement(Name(), In(data), start);
    }
    void SetValue(DataRecord& data, const _sax_util::DeliveredValue& value) const override {
        beforeLoad(data);
        form_.SetValue(In(data), value);
    }

private:
    auto& In(DataRecord& data) const { return std::invoke(locate_, static_cast<Data&>(data)); }

    Locate locate_;
    Form form_;
};

/// One row. A new one takes part in nothing; each call adds, replaces or removes one aspect and yields the row.
/// `Data` is the class's data record, a base of that, or the class itself.
class Member {
public:
    /// `name` is that of the element, in one of the forms of ElementName.
    explicit Member(std::wstring_view name) noexcept : name_(name) {}

    /// `copy(Data&, Interface& target, bool deep)` writes the member into the target.
    template <class Data, class Interface>
    Member CopiedBy(auto copy) && {
        copy_ = [copy](DataRecord& data, IUnknown& target, bool deep) {
            std::invoke(copy, static_cast<Data&>(data), static_cast<Interface&>(target), deep);
        };
        return std::move(*this);
    }

    /// `equals(Data&, Interface& other)` says whether the other object has the same value.
    template <class Data, class Interface>
    Member ComparedBy(auto equals) && {
        equals_ = [equals](DataRecord& data, IUnknown&, IUnknown& other) -> bool {
            return std::invoke(equals, static_cast<Data&>(data), static_cast<Interface&>(other));
        };
        return std::move(*this);
    }

    /// Reads a child through the getter on both sides, so that one not yet created equals an empty one.
    template <class Interface, class Child>
    Member ComparedAsChild(HRESULT (STDMETHODCALLTYPE Interface::*get)(Child**)) && {
        equals_ = [get](DataRecord&, IUnknown& self, IUnknown& other) {
            const ComPtr<Child> own = Fetch(static_cast<Interface&>(self), get);
            return CloneableUtil::AreEqual(own, Fetch(static_cast<Interface&>(other), get));
        };
        return std::move(*this);
    }

    /// `locate(Data&)` yields a reference to what the form persists; std::identity gives it the whole of `Data`.
    template <class Data, class Locate, class Form>
    Member PersistedThrough(Locate locate, Form form) && {
        element_ = std::make_shared<BoundElement<Data, Locate, Form>>(name_, locate, form);
        return std::move(*this);
    }

    template <class Data, class Value>
    Member PersistedAs(Value Data::*member, auto form) && {
        return std::move(*this).template PersistedThrough<Data>(member, form);
    }

    /// Runs `hook` whenever a load, on either path, is about to replace the member.
    template <class Data>
    Member BeforeLoad(void (Data::*hook)()) && {
        element_->beforeLoad = [hook](DataRecord& data) { (static_cast<Data&>(data).*hook)(); };
        return std::move(*this);
    }

    Member NotCompared() &&;
    Member NotPersisted() &&;

private:
    friend class MemberTable;

    std::wstring_view name_;
    std::function<void(DataRecord& data, IUnknown& target, bool deep)> copy_;
    std::function<bool(DataRecord& data, IUnknown& self, IUnknown& other)> equals_;
    std::shared_ptr<MemberElement> element_;
};

/// The rows of a class, in the order of its XML. In the walks `self`, `target` and `other` are the class's own
/// interface.
class MemberTable {
public:
    MemberTable(std::initializer_list<Member> members = {});

    /// The table of a derived class: these rows, and then its own.
    MemberTable Then(std::initializer_list<Member> members) &&;

    /// For a class that copies and compares in another order than it saves: the rows named come last, in this order.
    MemberTable CopiedInOrder(std::initializer_list<std::wstring_view> names) &&;

    /// For a class whose element has no "version" attribute on the DOM path.
    MemberTable WithoutVersion() &&;

    void Copy(DataRecord& data, IUnknown& target, bool deep) const;
    bool Compare(DataRecord& data, IUnknown& self, IUnknown& other) const;
    void ExchangeXml(DataRecord& data, Element& element, _xml_util::Direction direction) const;
    const _sax_util::ElementMap& GetElementMap() const noexcept { return elementMap_; }

private:
    void Append(std::initializer_list<Member> members);

    std::vector<Member> members_;  // In the order of copying.
    std::vector<const MemberElement*> elements_;
    _sax_util::ElementMap elementMap_;
    bool versioned_ = true;
};

}  // namespace tarnel
