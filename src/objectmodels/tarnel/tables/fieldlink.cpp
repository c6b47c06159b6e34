/*
 * Stores a link between two tables' fields: the field it comes from, the field it goes to and the
 * operator that compares them. It only keeps these three and does not check that they fit
 * together.
 */
#include "objectmodels/lib/persistent.h"

namespace tarnel {
namespace {

struct CKPLFieldLinkData : DataRecord {
    ComPtr<IKPLField> fromField;
    ComPtr<IKPLField> toField;
    // A new link is unknown, not equal, so a reader must be ready for a link whose operator was
    // never set.
    ZtFieldLinkOperatorEnum linkOperator = ztFieldLinkOperatorUnknownLink;
};

/// Relates two fields, which it holds as objects. The operator's values are bits, but a link has exactly one of them.
class CKPLFieldLink : public Persistent<CKPLFieldLink, IKPLFieldLink, CKPLFieldLinkData> {
public:
    static constexpr auto kTypeName = L"BrimvaleReports.FieldLink";

    static MemberTable Members() {
        using Data = CKPLFieldLinkData;
        using I = IKPLFieldLink;
        // The two ends have the same type, so swapping their members or accessors would compile
        // and silently turn the link around.
        return {
            Child(L"FromField", &Data::fromField, &I::get_FromField, &I::put_FromField),
            Child(L"ToField", &Data::toField, &I::get_ToField, &I::put_ToField),
            Tagged(L"LinkOperator", &Data::linkOperator, &I::get_LinkOperator, &I::put_LinkOperator,
                   kFieldLinkOperatorTags),
        };
    }

    // Both ends use plain Get, so an end that was never set is not filled in with a made-up field.
    STDMETHODIMP get_FromField(IKPLField** value) override { return Get(fromField, value); }
    STDMETHODIMP put_FromField(IKPLField* value) override { return Put(fromField, value); }
    STDMETHODIMP get_ToField(IKPLField** value) override { return Get(toField, value); }
    STDMETHODIMP put_ToField(IKPLField* value) override { return Put(toField, value); }
    STDMETHODIMP get_LinkOperator(ZtFieldLinkOperatorEnum* value) override { return Get(linkOperator, value); }
    STDMETHODIMP put_LinkOperator(ZtFieldLinkOperatorEnum value) override { return Put(linkOperator, value); }
};

}  // namespace

extern const com::ClassDefinition kFieldLinkClass = com::Define<CKPLFieldLink>();

}  // namespace tarnel
