#include "tests/objectmodels/tarnel/type_outline.h"

namespace tarnel::test {
namespace {

// HxLocale has a test of its own, as it lists more locales than are worth writing out here.
const ExpectedOutlines kOutlines{
    {L"IKPLObject", L"IUnknown: Clone=auto CopyTo=auto Equals=auto"},
};

}  // namespace
}  // namespace tarnel::test
