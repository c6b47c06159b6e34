#include "objectmodels/lib/persistent.h"
#include "platform/com/registrar.h"
#include "resources/resource_ids.h"

namespace tarnel {
namespace {

using Wrapper = IKPLAdoNetDataSetWrapper;

constexpr auto kWrapperAssembly =
    L"Harnwick.Fenwright.DataSetConversion, Version=9.7.3400.0, Culture=neutral, PublicKeyToken=4c1f7be05d93a268";
constexpr auto kWrapperRuntime = L"v1.2.30703";

HRESULT CreateWrapper(ComPtr<Wrapper>& wrapper) noexcept {
    return CoCreateInstance(CLSID_AdoNetDataSetWrapper, nullptr, CLSCTX_ALL, IID_IKPLAdoNetDataSetWrapper,
                            wrapper.PutVoid());
}

/// A wrapper is persisted as the text of its data set, and a missing one not at all. A load makes a new wrapper, which
/// replaces the held one only once it has accepted the text.
struct CSAXAdoNetDataSetSerializer : _sax_util::CSAXElementSerializer<ztValueKindString> {
    static void Write(const _sax_util::Writer& writer, const ElementName& name, const ComPtr<Wrapper>& member) {
        if (member) writer.WriteString(name.Item(), Fetch(member, &Wrapper::get_Xml));
    }

    static void SetValue(ComPtr<Wrapper>& member, const _sax_util::DeliveredValue& value) {
        const auto text = value.As<BSTR>();
        ComPtr<Wrapper> loaded;
        Check(CreateWrapper(loaded));
        Check(loaded->put_Xml(text));
        member = loaded;
    }
};

/// On the DOM path the text is a CDATA section, and a load makes a wrapper even when there is none.
struct WrapperForm : CSAXAdoNetDataSetSerializer {
    static void Save(Element& parent, const ElementName& name, const ComPtr<Wrapper>& member) {
        if (member) _xml_util::WriteCDataElement(parent, name.Item(), Fetch(member, &Wrapper::get_Xml));
    }

    static void Load(Element& parent, const ElementName& name, ComPtr<Wrapper>& member) {
        const Bstr text = _xml_util::ReadCDataElement(parent, name.Item());
        ComPtr<Wrapper> loaded;
        const HRESULT created = CreateWrapper(loaded);
        // Without a text there is nothing to lose, so an empty holder loads where the wrapper is not installed.
        if (!text.IsEmpty()) Check(created);
        if (loaded) Check(loaded->put_Xml(text.Get()));
        member = loaded;
    }
};

struct CAdoNetDataSetData : DataRecord {
    ComPtr<Wrapper> wrapper;
    void* dotNetDelegate = nullptr;  ///< The caller's, and opaque.
};

/// Carries an ADO.NET data set through the object model, by way of a wrapper that managed code implements.
class CAdoNetDataSet : public Persistent<CAdoNetDataSet, IKPLAdoNetDataSet, CAdoNetDataSetData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.AdoNetDataSet";

    static MemberTable Members() {
        using Data = CAdoNetDataSetData;
        using I = IKPLAdoNetDataSet;
        return {
            Child(L"AdoNetDataSetWrapper", &Data::wrapper, &I::get_AdoNetDataSetWrapper, &I::put_AdoNetDataSetWrapper)
                .PersistedAs(&Data::wrapper, WrapperForm()),
            Scalar(L"DotNetDelegate", &Data::dotNetDelegate, &I::get_DotNetDelegate, &I::put_DotNetDelegate),
        };
    }

    /// The wrapper's assembly does not register itself.
    static void UpdateOwnRegistry(bool registering) {
        com::RunRegistrarScript(IDR_WRAPPER_SCRIPT, registering,
                                {
                                    {L"ClassUUID", com::GuidText(CLSID_AdoNetDataSetWrapper)},
                                    {L"AssemblyFullName", kWrapperAssembly},
                                    {L"RuntimeVersion", kWrapperRuntime},
                                });
    }

    STDMETHODIMP get_AdoNetDataSetWrapper(Wrapper** value) override { return Get(wrapper, value); }
    STDMETHODIMP put_AdoNetDataSetWrapper(Wrapper* value) override { return Put(wrapper, value); }

    STDMETHODIMP get_DotNetDelegate(void** value) override {
        return Guard([&] {
            if (!value) LyError::ThrowError(E_POINTER);
            *value = dotNetDelegate;
        });
    }

    STDMETHODIMP put_DotNetDelegate(void* value) override {
        dotNetDelegate = value;
        return S_OK;
    }
};

}  // namespace

extern const com::ClassDefinition kAdoNetDataSetClass = com::Define<CAdoNetDataSet>();

}  // namespace tarnel
