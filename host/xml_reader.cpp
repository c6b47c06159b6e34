#include "host/xml_reader.h"

#include <optional>
#include <vector>

#include "host/markup.h"
#include "host/parser_input.h"
#include "platform/com/object.h"
#include "tarnel_persistence.h"
#include "uvel_util/xplatlib/depth_guard.h"
#include "uvel_util/xplatlib/ly_error_x.h"
#include "uvel_util/xplatlib/password_codec.h"
#include "xml_util/value_text.h"
#include "xml_util/xml_names.h"

namespace tarnel::host {
namespace {

using namespace _xml_util;

/// MSXML 3.0, which every Windows has.
constexpr CLSID kSaxReaderClass = {0x3124C396, 0xFB13, 0x4836, {0xA6, 0xAD, 0x13, 0x17, 0xF1, 0x71, 0x36, 0x88}};

/// The attributes of the element that the parser is announcing.
class Attributes : public com::ObjectRoot, public IZtSAXAttributes {
public:
    using InterfaceMap = com::Interfaces<IZtSAXAttributes>;

    explicit Attributes(const ParserInput& input) : input_(input) {}

    void MoveTo(ISAXAttributes* current) noexcept { current_ = current; }

    std::optional<std::wstring_view> Find(std::wstring_view name) const noexcept {
        const wchar_t* value = nullptr;
        int length = 0;
        if (!current_ ||
            current_->getValueFromQName(name.data(), static_cast<int>(name.size()), &value, &length) != S_OK) {
            return std::nullopt;
        }
        return std::wstring_view(value, length);
    }

    STDMETHODIMP GetValue(LPCWSTR name, BSTR* value) override {
        return HandOut(value, [&] {
            const auto found = Find(TextOf(name));
            if (!found) return Bstr();
            Bstr text(*found);
            input_.Restore({text.Get(), found->size()});
            return text;
        });
    }

private:
    const ParserInput& input_;
    ISAXAttributes* current_ = nullptr;
};

/// Turns the parser's events for one document into calls of the objects that it holds.
class DocumentReader : public com::ObjectRoot, public IgnoringContentHandler {
public:
    using InterfaceMap = com::Interfaces<ISAXContentHandler>;

    DocumentReader(ComPtr<IZtSAXEventHandler> root, const ParserInput& input, ObjectCreator& creator)
        : root_(std::move(root)), input_(input), creator_(creator) {}

    /// Raises what stopped the parser, if that was an object's failure; the parser itself loses the description.
    void RaiseFailure() const {
        if (failure_) LyError::ThrowErrorAt(*failure_);
    }

    STDMETHODIMP startElement(const wchar_t*, int, const wchar_t* localName, int length, const wchar_t*, int,
                              ISAXAttributes* attributes) override {
        attributes_->MoveTo(attributes);
        const HRESULT result = Event([&] { Start(std::wstring_view(localName, length)); });
        attributes_->MoveTo(nullptr);
        return result;
    }

    STDMETHODIMP endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int) override {
        return Event([&] { End(); });
    }

    STDMETHODIMP characters(const wchar_t* text, int length) override {
        return Event([&] {
            if (leaf_ && skipped_ == 0) text_.append(text, length);
        });
    }

    STDMETHODIMP ignorableWhitespace(const wchar_t* text, int length) override { return characters(text, length); }

private:
    /// An object being loaded, and the path from its own element to the innermost open one.
    struct OpenObject {
        ComPtr<IZtSAXEventHandler> handler;
        std::wstring path;
    };

    /// An open element whose child elements are of no interest: a value, or one that the object does not know.
    struct Leaf {
        ZtValueKind kind;
        VARTYPE variantType = VT_EMPTY;
    };

    template <class Body>
    HRESULT Event(Body body) noexcept {
        if (failure_) return failure_->Error();
        const HRESULT result = Guard(body);
        if (FAILED(result)) failure_ = LyError::GetCalleeErrorInfo(result);
        return result;
    }

    void Start(std::wstring_view name) {
        if (leaf_) {
            ++skipped_;
        } else if (objects_.empty()) {
            StartObject(root_);
        } else {
            StartMember(name);
        }
    }

    void StartObject(ComPtr<IZtSAXEventHandler> handler) {
        if (objects_.size() == DepthGuard::kMaxDepth)
            LyError::ThrowError(E_FAIL, L"The objects are nested too deeply.");
        ZtValueKind kind = ztValueKindNone;
        Check(handler->StartElement(L"", attributes_.Get(), &kind));
        objects_.push_back({std::move(handler), {}});
    }

    void StartMember(std::wstring_view name) {
        auto& [handler, path] = objects_.back();
        if (!path.empty()) path += L'/';
        path += name;

        ZtValueKind kind = ztValueKindNone;
        const bool known = Check(handler->StartElement(path.c_str(), attributes_.Get(), &kind)) == S_OK;
        if (known && (kind == ztValueKindNone || kind == ztValueKindConsumed)) return;  // its children follow

        const VARTYPE variantType = kind == ztValueKindVariant ? VariantTypeOfElement() : VARTYPE{VT_EMPTY};
        if (kind == ztValueKindObject || variantType == VT_UNKNOWN) {
            if (auto child = CreateChild()) return StartObject(std::move(child));
        }
        leaf_ = Leaf{kind, variantType};
        text_.clear();
    }

    VARTYPE VariantTypeOfElement() const {
        if (const auto name = attributes_->Find(kVariantTypeAttribute.View())) return VariantTypeNameToVarType(*name);
        return UntypedVarType(attributes_->Find(kTypeAttribute.View()).value_or(L""));
    }

    /// Null for an element that names no type.
    ComPtr<IZtSAXEventHandler> CreateChild() const {
        // Such an element is empty; loading it as it stands would silently lose the content.
        if (attributes_->Find(kContentIdAttribute.View())) {
            LyError::ThrowError(E_NOTIMPL, L"A document with content references can only be loaded from a DOM.");
        }
        const auto typeName = attributes_->Find(kTypeAttribute.View());
        return typeName ? Require<IZtSAXEventHandler>(creator_.Create(*typeName).Get()) : nullptr;
    }

    void End() {
        if (skipped_ > 0) {
            --skipped_;
            return;
        }
        if (leaf_) {
            input_.Restore(text_);
            Check(Deliver(*std::exchange(leaf_, std::nullopt)));
        } else if (objects_.back().path.empty()) {
            EndObject();
        }
        if (!objects_.empty()) EndMember();
    }

    /// A child is delivered only now that it is complete.
    void EndObject() {
        const ComPtr<IZtSAXEventHandler> child = std::move(objects_.back().handler);
        objects_.pop_back();
        Check(child->EndElement(L""));
        if (objects_.empty()) return;
        const auto& [owner, path] = objects_.back();
        Check(owner->SetObjectValue(path.c_str(), child.Get()));
    }

    void EndMember() {
        auto& [handler, path] = objects_.back();
        Check(handler->EndElement(path.c_str()));
        const size_t slash = path.rfind(L'/');
        path.resize(slash == std::wstring::npos ? 0 : slash);
    }

    HRESULT Deliver(Leaf leaf) const {
        IZtSAXEventHandler& object = *objects_.back().handler;
        const wchar_t* path = objects_.back().path.c_str();
        switch (leaf.kind) {
        case ztValueKindObject: return object.SetObjectValue(path, nullptr);
        case ztValueKindString: return object.SetStringValue(path, Bstr(text_).Get());
        case ztValueKindEncryptedString:
            return object.SetStringValue(path, Bstr::NullIfEmpty(EncryptPasswordCodec::Unscramble(text_)).Get());
        case ztValueKindLong: return object.SetLongValue(path, TextToValue(text_, VT_I4).lVal);
        case ztValueKindULong: return object.SetULongValue(path, TextToValue(text_, VT_UI4).ulVal);
        case ztValueKindDouble: return object.SetDoubleValue(path, TextToValue(text_, VT_R8).dblVal);
        case ztValueKindBool: return object.SetBoolValue(path, ToVariantBool(TextToBool(text_)));
        case ztValueKindVariant: {
            const Variant value = TextToVariant(text_, leaf.variantType);
            return object.SetVariantValue(path, &value);
        }
        default: return S_OK;
        }
    }

    ComPtr<IZtSAXEventHandler> root_;
    const ParserInput& input_;
    ObjectCreator& creator_;
    ComPtr<Attributes> attributes_ = com::Make<Attributes>(input_);
    std::vector<OpenObject> objects_;
    std::optional<Leaf> leaf_;
    std::wstring text_;   ///< Of the leaf.
    size_t skipped_ = 0;  ///< How many elements are open inside the leaf.
    std::optional<_com_error> failure_;
};

ComPtr<IClassFactory> FactoryOf(const std::wstring& typeName) {
    if (!typeName.starts_with(kTypeNamePrefix)) LyError::ThrowError(CO_E_CLASSSTRING);
    CLSID classId{};
    Check(CLSIDFromProgID(typeName.c_str(), &classId));
    ComPtr<IClassFactory> factory;
    Check(CoGetClassObject(classId, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid()));
    return factory;
}

}  // namespace

ComPtr<IUnknown> ObjectCreator::Create(std::wstring_view typeName) {
    auto factory = factories_.find(typeName);
    if (factory == factories_.end()) factory = factories_.emplace(typeName, FactoryOf(std::wstring(typeName))).first;
    ComPtr<IUnknown> object;
    Check(factory->second->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()));
    return object;
}

ComPtr<ISAXXMLReader> NewSaxParser() {
    ComPtr<ISAXXMLReader> parser;
    Check(CoCreateInstance(kSaxReaderClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ISAXXMLReader), parser.PutVoid()));
    return parser;
}

XmlReader::XmlReader() : parser_(NewSaxParser()) {}

void XmlReader::Read(IUnknown* object, std::wstring_view xml) {
    if (!object) LyError::ThrowError(E_INVALIDARG);
    const ParserInput input(xml);
    const auto reader = com::Make<DocumentReader>(Require<IZtSAXEventHandler>(object), input, creator_);

    Check(parser_->putContentHandler(reader.Get()));
    const HRESULT result = parser_->parse(Variant::FromUnknown(input.Stream()));
    parser_->putContentHandler(nullptr);

    reader->RaiseFailure();
    LyError::CheckHr(result, L"The text is not well-formed XML.");
}

}  // namespace tarnel::host
