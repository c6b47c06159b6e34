// Where fields stand in documents, for the printing of a field that a test compares by identity.
#pragma once

#include <string>

#include "tests/support/testing.h"

namespace tarnel::test {

/// While it lives, a field that `document` holds prints with its place there: "result field 2 of the copy". Each
/// thread has its own.
class FieldPlaces {
public:
    FieldPlaces(ComPtr<IKPLDataDocument> document, std::string name);
    ~FieldPlaces();

    FieldPlaces(const FieldPlaces&) = delete;
    FieldPlaces& operator=(const FieldPlaces&) = delete;

    /// Where the document holds `field`; empty when it holds it nowhere.
    std::string PlaceOf(IKPLField* field) const;

private:
    ComPtr<IKPLDataDocument> document_;
    std::string name_;
};

}  // namespace tarnel::test
