/*
 * Collects the rows in one function-local static vector, made on first use, so that rows defined
 * as globals in other files can be entered whatever the order of initialisation. Lookup takes the
 * first match.
 */
#include "tests/objectmodels/tarnel/contract_row.h"

#include <algorithm>
#include <stdexcept>

namespace tarnel::test {
namespace {

std::vector<ContractRow>& AllRows() {
    static std::vector<ContractRow> rows;
    return rows;
}

}  // namespace

ContractRows::ContractRows(std::initializer_list<ContractRow> rows) {
    AllRows().insert(AllRows().end(), rows);
}

const ContractRow& RowOf(REFCLSID clsid) {
    const auto found = std::ranges::find(AllRows(), clsid, &ContractRow::clsid);
    if (found == AllRows().end()) throw std::logic_error("The class has no row in the contract tests.");
    return *found;
}

}  // namespace tarnel::test
