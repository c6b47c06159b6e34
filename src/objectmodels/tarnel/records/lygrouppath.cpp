/*
 * Holds a group path as a list of variants, each a number or a text such as "Country[USA]", and
 * offers it whole, by segment, or split into qualifier and value. Saving, loading, ToString and
 * FromString share one pair of text conversions, so the stored form and the form given to callers
 * agree. The path is persisted as a single string under the name Path, while copying and comparing
 * go through the public interface and so work with another implementation too.
 */
#include <vector>

#include "objectmodels/lib/collection.h"
#include "objectmodels/tarnel/records/group_path_text.h"

namespace tarnel {
namespace {

using Segments = std::vector<Variant>;

struct CSAXGroupPathSerializer : _sax_util::CSAXElementSerializer<ztValueKindString> {
    static void Write(const _sax_util::Writer& writer, const ElementName& name, const Segments& segments) {
        writer.WriteString(name.Item(), GroupPathToText(segments));
    }
    static void SetValue(Segments& segments, const _sax_util::DeliveredValue& value) {
        if (!GroupPathFromText(segments, TextOf(value.As<BSTR>()))) LyError::ThrowError(E_INVALIDARG);
    }
};

/// Only the streaming path reports a malformed text; on the DOM path it loads as an empty path.
struct GroupPathForm : CSAXGroupPathSerializer {
    static void Save(Element& parent, const ElementName& name, const Segments& segments) {
        _xml_util::WriteStringElement(parent, name.Item(), GroupPathToText(segments));
    }
    // The result can be ignored without leaving a half-read path, because GroupPathFromText clears
    // the segments again when it fails.
    static void Load(Element& parent, const ElementName& name, Segments& segments) {
        GroupPathFromText(segments, _xml_util::ReadStringElement(parent, name.Item()).View());
    }
};

/// "Country" of "Country[USA]". A segment that is no text has no qualifier.
Variant QualifierOf(const Variant& segment) {
    if (segment.vt != VT_BSTR) return {};
    const std::wstring_view text = TextOf(segment.bstrVal);
    // Without a bracket find gives npos, and substr then takes the whole text: "Country" is its
    // own qualifier.
    return Variant(Bstr(text.substr(0, text.find(L'['))));
}

/// "USA" of "Country[USA]". A segment without brackets is its own value.
Variant ValueOf(const Variant& segment) {
    // A number is given an empty text here, finds no bracket and is returned unchanged, so 5 stays
    // the number 5.
    const std::wstring_view text = TextOf(segment.vt == VT_BSTR ? segment.bstrVal : nullptr);
    const size_t opening = text.find(L'[');
    const size_t closing = text.find(L']');
    if (opening == text.npos) return segment;
    if (closing == text.npos) LyError::ThrowCode(E_INVALIDARG);
    // For "Country[USA]" opening is 7 and closing is 11, which gives 3 characters from position 8.
    // When the first "]" comes before the "[", as in "a]b[c", the length is 0 and the value is an
    // empty text; only a text with no "]" at all is refused.
    return Variant(Bstr(text.substr(opening + 1, closing > opening ? closing - opening - 1 : 0)));
}

struct CLyGroupPathData : DataRecord {
    Segments segments;

    // Works from a copy of the segments, so that changing the target cannot disturb the list being
    // read, even if the target is this object.
    void CopySegments(IKPLGroupPath& target, bool) const {
        ReplaceItems(std::vector(segments), target, [&](const Variant& segment) { return target.Add(segment); });
    }

    bool HasEqualSegments(IKPLGroupPath& other) const {
        // Equal counts are settled first, which keeps every index below valid for both paths.
        if (Fetch(other, &IKPLGroupPath::get_Count) != std::ssize(segments)) return false;
        for (long index = 0; index < std::ssize(segments); ++index) {
            const Variant theirs = Fetch(other, &IKPLGroupPath::get_Item, index);
            if (!VariantUtil::CompareVariants(theirs, segments[index])) return false;
        }
        return true;
    }
};

class CLyGroupPath : public Persistent<CLyGroupPath, IKPLGroupPath, CLyGroupPathData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.GroupPath";
    static constexpr VARIANT_BOOL kPresetVerdict = VARIANT_FALSE;

    static MemberTable Members() {
        using Data = CLyGroupPathData;
        return MemberTable{
            Member(L"Path")
                .CopiedBy<Data, IKPLGroupPath>(&Data::CopySegments)
                .ComparedBy<Data, IKPLGroupPath>(&Data::HasEqualSegments)
                .PersistedAs(&Data::segments, GroupPathForm()),
        }
            .WithoutVersion();
    }

    STDMETHODIMP get_Count(long* count) override { return GetCount(segments, count); }

    STDMETHODIMP get_Item(long index, VARIANT* result) override {
        if (!result) return E_POINTER;
        return IsValidIndex(segments, index) ? GetReplacing(segments[index], result) : E_INVALIDARG;
    }

    STDMETHODIMP GetQualifierItem(long index, VARIANT* result) override { return GetPart(index, result, QualifierOf); }
    STDMETHODIMP GetValueItem(long index, VARIANT* result) override { return GetPart(index, result, ValueOf); }

    // A by-reference argument is resolved before it is stored, since the variable it points to
    // belongs to the caller and may be gone later.
    STDMETHODIMP Add(VARIANT segment) override {
        return Guard([&] { segments.emplace_back(VariantUtil::DereferenceVariant(segment)); });
    }

    STDMETHODIMP ToString(BSTR* text) override {
        return HandOut(text, [&] { return GroupPathToText(segments); });
    }

    // The old path is lost even on failure: "0--5" has an empty second segment, so the call gives
    // E_INVALIDARG and leaves no segments. An empty text is valid and gives an empty path.
    STDMETHODIMP FromString(BSTR text) override {
        return Guard([&] { return GroupPathFromText(segments, TextOf(text)) ? S_OK : E_INVALIDARG; });
    }

    STDMETHODIMP Remove(long index) override {
        if (!IsValidIndex(segments, index)) return E_INVALIDARG;
        segments.erase(segments.begin() + index);
        return S_OK;
    }

    STDMETHODIMP RemoveAll() override {
        segments.clear();
        return S_OK;
    }

    // Zero is accepted and has no effect. A negative value must be stopped here, as it would turn
    // into a huge unsigned size in reserve.
    STDMETHODIMP EnsureCapacity(long capacity) override {
        return capacity < 0 ? E_INVALIDARG : Guard([&] { segments.reserve(capacity); });
    }

private:
    /// A part of a segment, into a VARIANT that, unlike that of get_Item, the caller need not initialise.
    HRESULT GetPart(long index, VARIANT* result, const auto& partOf) const noexcept {
        if (!result) return E_POINTER;
        if (!IsValidIndex(segments, index)) return E_INVALIDARG;
        return HandOut(result, [&]() -> Variant { return partOf(segments[index]); });
    }
};

}  // namespace

extern const com::ClassDefinition kGroupPathClass = com::Define<CLyGroupPath>();

}  // namespace tarnel
