// Pinning an object's XML against hand-written text. `members` is what stands inside the object's own element; white
// space between tags is ignored, and attributes may have either kind of quotes.
#pragma once

#include <string>
#include <string_view>

#include "host/persistence.h"
#include "tests/support/testing.h"

namespace tarnel::test {

enum class XmlPath { dom, streaming };

inline constexpr XmlPath kBothPaths[] = {XmlPath::dom, XmlPath::streaming};

void PrintTo(XmlPath path, std::ostream* out);

/// Hand-written members in the form that SavedMembers gives.
std::wstring Members(std::wstring_view members);

/// What the object writes inside its element. On the DOM path `context` may be null.
std::wstring SavedMembers(XmlPath path, IUnknown* object, ISPersistXmlContext* context = nullptr);

/// The result of loading hand-written members into the object.
HRESULT LoadMembers(XmlPath path, IUnknown* object, std::wstring_view members, ISPersistXmlContext* context = nullptr);

/// The result of a save with no host's text in between, so that a refusal is the library's own: on the DOM path into
/// MSXML's tree, on the streaming path into a writer that takes whatever it is given.
HRESULT SaveWithoutText(XmlPath path, IUnknown* object);

/// Expects both paths to write exactly `members` for the object, and to load them into a new object that equals it.
void ExpectXmlForm(IUnknown* object, std::wstring_view members);

}  // namespace tarnel::test
