/*
 * Keeps the tables by which a DOM save or load recognises objects and contents. When saving,
 * objects are numbered by their COM identity, and a content is compared with recent ones of the
 * same ProgID; when loading, an id leads back to the object registered under it, or to a clone of
 * a content. Numbers start at 1, which leaves 0 to mean that there is no id.
 */
#include "host/context.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

#include "platform/com/bstr.h"
#include "platform/com/object.h"
#include "uvel_util/xplatlib/ly_error_x.h"

namespace tarnel::host {
namespace {

using ObjectsById = std::unordered_map<long, ComPtr<IUnknown>>;

ComPtr<IUnknown> Find(const ObjectsById& objects, long id) {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

/// The objects of one class whose content was last written or referred to. Contents can only be compared in pairs,
/// so remembering them all would make saving quadratic; one that is forgotten is merely written again.
class RecentContents {
public:
    void Add(long id, ComPtr<IUnknown> object) {
        // The newest entry is at the front, so the one dropped here is the one that has gone
        // unused the longest.
        if (entries_.size() == kCapacity) entries_.pop_back();
        entries_.push_front({id, std::move(object)});
    }

    /// The id of an object with the same content, or 0.
    long Find(ISPersistXmlContentReference& content) {
        const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
            VARIANT_BOOL same = VARIANT_FALSE;
            // A comparison that fails counts as a difference, which costs no more than writing the
            // content again.
            return content.IsSameContent(entry.object.Get(), &same) == S_OK && same;
        });
        if (found == entries_.end()) return 0;
        // Moves the match to the front and keeps the order of the rest: from A B C D, a match on C
        // gives C A B D. The iterator then stands on B, so the id is read from the front.
        std::rotate(entries_.begin(), found, found + 1);
        return entries_.front().id;
    }

private:
    static constexpr size_t kCapacity = 64;

    struct Entry {
        long id;
        ComPtr<IUnknown> object;
    };
    std::deque<Entry> entries_;
};

class Context : public com::ObjectRoot, public ISPersistXmlContext {
public:
    using InterfaceMap = com::Interfaces<ISPersistXmlContext>;

    Context(DWORD flags, ISPersistXmlObjectFactory* factory) : flags_(flags), factory_(factory) {}

    STDMETHODIMP GetObjectId(ISPersistXml* object, long* id) override {
        if (!object || !id) return E_POINTER;
        return Guard([&] { *id = IdOf(object); });
    }

    STDMETHODIMP LookupObject(long id, IUnknown** object) override {
        return HandOut(object, [&] { return Find(loaded_, id); });
    }

    STDMETHODIMP RegisterObject(long id, IUnknown* object) override {
        return Guard([&] {
            // An id of 0 marks an object without a number and is passed over. Registering an id
            // again replaces its object.
            if (id != 0) loaded_[id] = object;
        });
    }

    STDMETHODIMP GetFlags(DWORD* flags) override {
        if (!flags) return E_POINTER;
        *flags = flags_;
        return S_OK;
    }

    STDMETHODIMP GetObjectFactory(ISPersistXmlObjectFactory** factory) override {
        return HandOut(factory, [&] { return factory_; });
    }

    STDMETHODIMP FindContent(ISPersistXml* object, long* contentId) override {
        if (!object || !contentId) return E_POINTER;
        return Guard([&] {
            *contentId = ContentIdOf(object);
            // S_FALSE, with an id of 0, tells the caller that no equal content is known.
            return *contentId != 0 ? S_OK : S_FALSE;
        });
    }

    STDMETHODIMP GetContent(long contentId, IUnknown** object) override {
        return HandOut(object, [&] {
            ComPtr<IUnknown> result = Find(contents_, contentId);
            // Content that supports cloning is handed out as a new copy, so that objects loaded
            // from it do not share it. Other content is handed out itself.
            if (const auto content = QueryAs<ISPersistXmlContentReference>(result)) {
                Check(content->CloneContent(result.Put()));
            }
            return result;
        });
    }

    STDMETHODIMP RegisterContent(long id, ISPersistXml* object) override {
        return Guard([&] {
            if (id == 0) return;
            contents_[id] = object;
            // Only content that can be compared joins the recent ones. The rest can still be found
            // by ContentIdOf, but just for the very same object.
            if (QueryAs<ISPersistXmlContentReference>(object)) RecentContentsLike(object).Add(id, object);
        });
    }

    STDMETHODIMP GetVersionInForce(BSTR* version) override {
        return HandOut(version, [&] { return version_; });
    }

    STDMETHODIMP SetVersionInForce(BSTR version) override {
        return Guard([&] { version_ = Bstr::Copy(version); });
    }

private:
    struct Numbered {
        long id;
        ComPtr<IUnknown> object;  ///< Held so that no other object can take its address.
    };

    long IdOf(IUnknown* object) {
        // COM promises one IUnknown pointer for an object, whichever interface it is asked
        // through; other interface pointers may differ and would give one object two numbers.
        const auto identity = Require<IUnknown>(object);
        const auto nextId = static_cast<long>(saved_.size() + 1);
        // An object seen before keeps its number, and the new one is discarded: two objects get 1
        // and 2, and asking for the first again still gives 1. Entries are not removed, so the
        // size plus one is always unused.
        return saved_.try_emplace(identity.Get(), nextId, identity).first->second.id;
    }

    long ContentIdOf(ISPersistXml* object) {
        // The object's own number is tried first, as it needs no comparison. This relies on
        // content being registered under the number that GetObjectId gives. The object is numbered
        // here even if nothing is found.
        if (const long id = IdOf(object); contents_.contains(id)) return id;
        const auto content = QueryAs<ISPersistXmlContentReference>(object);
        return content ? RecentContentsLike(object).Find(*content) : 0;
    }

    RecentContents& RecentContentsLike(ISPersistXml* object) {
        Bstr typeName;
        Check(object->GetProgID(typeName.Put()));
        // The first use of a ProgID creates its empty list, so the capacity applies to each ProgID
        // separately.
        return recentContents_[std::wstring(typeName.View())];
    }

    DWORD flags_;
    ComPtr<ISPersistXmlObjectFactory> factory_;
    Bstr version_;
    std::unordered_map<IUnknown*, Numbered> saved_;
    ObjectsById loaded_;
    ObjectsById contents_;
    std::unordered_map<std::wstring, RecentContents> recentContents_;
};

}  // namespace

ComPtr<ISPersistXmlContext> NewContext(DWORD flags, ISPersistXmlObjectFactory* factory) {
    return com::Make<Context>(flags, factory);
}

}  // namespace tarnel::host
