// Writes the help strings of enumeration constants into the type library, which the IDL compiler refuses to do. Each
// stands on its constant's line of the IDL, as the comment `// helpstring("...")` (help_comments.h). The library gets
// the bytes that widl would have written for the attribute.
//
// Usage: constant_help <type library> <new type library> <IDL file>...
//
// The new library is the old one, byte for byte, but for two things: each constant's record gains the fields of its
// help context (0) and its help string, and the string table gains the texts that it lacked. Whatever follows moves,
// and the only absolute offsets of the format, those of the segment directory and of each type's member block,
// follow it. The new library is loaded back to check that it says what it should.
//
// Saving a loaded library through ICreateTypeLib2 would be shorter, but under Wine that crashes on widl's methods and,
// once they are re-added, writes the default TRUE as 255 and swaps property getters and setters.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/com_ptr.h"
#include "tools/constant_help/help_comments.h"

namespace tarnel {
namespace {

using Bytes = std::vector<char>;

/// The help strings by the names of their constants.
using HelpStrings = std::map<std::wstring, ConstantHelp>;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::string Narrow(std::wstring_view text) {
    return {text.begin(), std::ranges::find_if(text, [](wchar_t c) { return c > 0x7F; })};
}

/// A name, which is ASCII.
std::wstring Widen(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A text of the type library as a client reads it: the loader takes its bytes in the ANSI code page.
std::wstring Decode(const std::string& text) {
    std::wstring decoded(text.size(), L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), decoded.data(),
                                           static_cast<int>(decoded.size()));
    if (length == 0 && !text.empty()) Fail("cannot decode " + text);
    decoded.resize(static_cast<size_t>(length));
    return decoded;
}

Bytes ReadFile(const wchar_t* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read " + Narrow(path));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

HelpStrings ReadHelpStrings(std::span<wchar_t*> idlFiles) {
    std::vector<IdlFile> files;
    for (const wchar_t* path : idlFiles) {
        const Bytes text = ReadFile(path);
        files.push_back({Narrow(path), std::string(text.begin(), text.end())});
    }
    HelpStrings texts;
    for (ConstantHelp& help : ReadConstantHelp(files)) {
        std::wstring name = Widen(help.constant);
        texts.emplace(std::move(name), std::move(help));
    }
    return texts;
}

/// The help string of a constant and the place of its record: the type's index and the constant's.
struct Constant {
    UINT type;
    UINT index;
    std::string help;
};

ComPtr<ITypeLib> Load(const wchar_t* path) {
    ComPtr<ITypeLib> library;
    if (FAILED(LoadTypeLibEx(path, REGKIND_NONE, library.Put()))) Fail("cannot load " + Narrow(path));
    return library;
}

/// Calls `visit(type, index, name)` for every constant of every enumeration of the library.
template <class Visit>
void ForEachConstant(ITypeLib& library, Visit visit) {
    for (UINT type = 0; type < library.GetTypeInfoCount(); ++type) {
        ComPtr<ITypeInfo> info;
        TYPEATTR* attributes = nullptr;
        if (FAILED(library.GetTypeInfo(type, info.Put())) || FAILED(info->GetTypeAttr(&attributes))) {
            Fail("cannot read a type");
        }
        const bool isEnumeration = attributes->typekind == TKIND_ENUM;
        const UINT count = attributes->cVars;
        info->ReleaseTypeAttr(attributes);
        for (UINT index = 0; isEnumeration && index < count; ++index) {
            VARDESC* constant = nullptr;
            if (FAILED(info->GetVarDesc(index, &constant))) Fail("cannot read a constant");
            const MEMBERID member = constant->memid;
            info->ReleaseVarDesc(constant);
            Bstr name;
            if (FAILED(info->GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr))) {
                Fail("cannot read the name of a constant");
            }
            visit(*info, type, index, member, name.View());
        }
    }
}

/// The records of the constants that have help strings. Widl writes an alias of an enumeration (`typedef Kind Alias;`)
/// as a second copy of it, so a constant may have a record in each copy; each gets the text.
std::vector<Constant> Locate(ITypeLib& library, const HelpStrings& texts) {
    std::vector<Constant> constants;
    std::set<std::wstring> found;
    ForEachConstant(library, [&](ITypeInfo&, UINT type, UINT index, MEMBERID, std::wstring_view name) {
        const auto help = texts.find(std::wstring(name));
        if (help == texts.end()) return;
        constants.push_back({type, index, help->second.text});
        found.insert(help->first);
    });
    for (const auto& [name, help] : texts) {
        if (!found.contains(name)) Fail(help.place + ": the type library has no enumeration constant " + help.constant);
    }
    return constants;
}

void Verify(ITypeLib& library, const HelpStrings& texts) {
    std::set<std::wstring> described;
    ForEachConstant(library, [&](ITypeInfo& info, UINT, UINT, MEMBERID member, std::wstring_view name) {
        Bstr help;
        if (FAILED(info.GetDocumentation(member, nullptr, help.Put(), nullptr, nullptr))) Fail("cannot read help");
        const auto expected = texts.find(std::wstring(name));
        const std::wstring wanted = expected == texts.end() ? L"" : Decode(expected->second.text);
        if (help.View() != wanted) Fail("the new type library gives another help string for " + Narrow(name));
        if (expected != texts.end()) described.insert(expected->first);
    });
    if (described.size() != texts.size()) Fail("the new type library lost a constant");
}

// The format's fixed places.
constexpr size_t kHeaderSize = 0x54;
constexpr size_t kVariableFlags = 0x14;
constexpr int32_t kHasHelpStringDll = 0x100;
constexpr size_t kTypeCount = 0x20;
constexpr size_t kSegmentCount = 15;
constexpr size_t kSegmentEntrySize = 16;
constexpr size_t kTypeSegment = 0;
constexpr size_t kStringSegment = 8;
constexpr size_t kTypeEntrySize = 0x64;
constexpr size_t kTypeMemberBlock = 0x04;
constexpr size_t kTypeElementCounts = 0x18;
constexpr size_t kPlainVariableRecord = 0x14;
constexpr size_t kHelpStringField = 0x18;

int32_t IntAt(const Bytes& bytes, size_t at) {
    if (at + 4 > bytes.size()) Fail("the type library ends early");
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

void SetIntAt(Bytes& bytes, size_t at, int32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

size_t Offset(int32_t value) {
    if (value < 0) Fail("the type library has a negative offset");
    return static_cast<size_t>(value);
}

/// A piece of the file that something points at: a segment, or the member block of a type.
struct Piece {
    size_t offset;
    size_t size;
    size_t segment;  ///< Or kSegmentCount for a member block.
    size_t type;
    Bytes contents;
};

class TypeLibraryFile {
public:
    explicit TypeLibraryFile(Bytes bytes) : bytes_(std::move(bytes)) {
        if (IntAt(bytes_, 0) != 0x5446534D) Fail("not a type library");
        const bool hasHelpDll = (IntAt(bytes_, kVariableFlags) & kHasHelpStringDll) != 0;
        types_ = Offset(IntAt(bytes_, kTypeCount));
        directory_ = kHeaderSize + (hasHelpDll ? 4 : 0) + 4 * types_;
        ReadPieces();
    }

    /// The offset of the text in the string table, which gains it unless it holds it already.
    int32_t StringOffset(const std::string& text) {
        Bytes& table = Segment(kStringSegment).contents;
        for (size_t at = 0; at < table.size(); at += EntrySize(Length(table, at))) {
            if (std::string_view(table.data() + at + 2, Length(table, at)) == text) return static_cast<int32_t>(at);
        }
        if (text.size() > UINT16_MAX) Fail("a help string is longer than a type library holds");
        const size_t at = table.size();
        table.resize(at + EntrySize(text.size()), 'W');
        const auto length = static_cast<uint16_t>(text.size());
        std::memcpy(table.data() + at, &length, sizeof length);
        std::ranges::copy(text, table.begin() + static_cast<std::ptrdiff_t>(at) + 2);
        return static_cast<int32_t>(at);
    }

    /// Gives the constant at `index` of the enumeration `type` a help string.
    void Describe(size_t type, size_t index, int32_t help) {
        Bytes& block = MemberBlock(type).contents;
        const size_t count = ElementCount(type);
        const size_t records = Offset(IntAt(block, 0));
        Bytes rebuilt(4);
        for (size_t element = 0, start = 4; element < count; ++element, start += IntAt(block, start) & 0xFFFF) {
            const int32_t info = IntAt(block, start);
            const size_t size = info & 0xFFFF;
            if (4 + Offset(IntAt(block, 4 + records + 4 * (2 * count + element))) != start ||
                size < kPlainVariableRecord) {
                Fail("unexpected constant records");
            }
            SetIntAt(block, 4 + records + 4 * (2 * count + element), static_cast<int32_t>(rebuilt.size() - 4));
            rebuilt.insert(rebuilt.end(), block.begin() + static_cast<std::ptrdiff_t>(start),
                           block.begin() + static_cast<std::ptrdiff_t>(start + size));
            if (element != index) continue;
            const size_t record = rebuilt.size() - size;
            if (size < kHelpStringField + 4) {
                rebuilt.resize(record + kHelpStringField + 4, '\0');  // The help context stays 0.
                SetIntAt(rebuilt, record, static_cast<int32_t>((info & ~0xFFFF) | (kHelpStringField + 4)));
            }
            SetIntAt(rebuilt, record + kHelpStringField, help);
        }
        SetIntAt(rebuilt, 0, static_cast<int32_t>(rebuilt.size() - 4));
        rebuilt.insert(rebuilt.end(), block.begin() + static_cast<std::ptrdiff_t>(4 + records), block.end());
        block = std::move(rebuilt);
    }

    /// The pieces in their order, each at its new offset, and the offsets that point at them.
    Bytes Write() const {
        Bytes out(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(pieces_.front().offset));
        std::vector<size_t> moved;
        for (const Piece& piece : pieces_) {
            moved.push_back(out.size());
            out.insert(out.end(), piece.contents.begin(), piece.contents.end());
        }
        for (size_t index = 0; index < pieces_.size(); ++index) {
            const Piece& piece = pieces_[index];
            const auto offset = static_cast<int32_t>(moved[index]);
            if (piece.segment < kSegmentCount) {
                SetIntAt(out, SegmentEntry(piece.segment), offset);
                SetIntAt(out, SegmentEntry(piece.segment) + 4, static_cast<int32_t>(piece.contents.size()));
            } else {
                SetIntAt(out, TypeEntry(piece.type) + kTypeMemberBlock, offset);
            }
        }
        for (const auto& [type, offset] : memberless_) {
            const auto found = std::ranges::find(pieces_, offset, &Piece::offset);
            const size_t target =
                found == pieces_.end() ? out.size() : moved[static_cast<size_t>(found - pieces_.begin())];
            SetIntAt(out, TypeEntry(type) + kTypeMemberBlock, static_cast<int32_t>(target));
        }
        return out;
    }

private:
    static size_t Length(const Bytes& table, size_t at) {
        if (at + 2 > table.size()) Fail("the string table ends early");
        uint16_t length = 0;
        std::memcpy(&length, table.data() + at, sizeof length);
        if (at + EntrySize(length) > table.size()) Fail("the string table ends early");
        return length;
    }

    // A length, the characters, and filling to a multiple of four, at least eight bytes in all.
    static size_t EntrySize(size_t length) { return std::max<size_t>(8, (length + 5) & ~size_t{3}); }

    size_t SegmentEntry(size_t segment) const { return directory_ + kSegmentEntrySize * segment; }

    size_t TypeEntry(size_t type) const {
        return Offset(IntAt(bytes_, SegmentEntry(kTypeSegment))) + kTypeEntrySize * type;
    }

    size_t ElementCount(size_t type) const {
        const auto counts = static_cast<uint32_t>(IntAt(bytes_, TypeEntry(type) + kTypeElementCounts));
        return (counts & 0xFFFF) + (counts >> 16);
    }

    void ReadPieces() {
        for (size_t segment = 0; segment < kSegmentCount; ++segment) {
            const int32_t offset = IntAt(bytes_, SegmentEntry(segment));
            if (offset != -1) Add(Offset(offset), Offset(IntAt(bytes_, SegmentEntry(segment) + 4)), segment, 0);
        }
        for (size_t type = 0; type < types_; ++type) {
            const size_t count = ElementCount(type);
            const size_t offset = Offset(IntAt(bytes_, TypeEntry(type) + kTypeMemberBlock));
            if (count == 0) {
                memberless_.emplace_back(type, offset);
                continue;
            }
            Add(offset, 4 + Offset(IntAt(bytes_, offset)) + 12 * count, kSegmentCount, type);
        }
        std::ranges::sort(pieces_, {}, &Piece::offset);
        // Everything after the segment directory is some piece, so nothing else can point into what moves.
        size_t end = directory_ + kSegmentEntrySize * kSegmentCount;
        for (const Piece& piece : pieces_) {
            if (piece.offset != end) Fail("the type library is not laid out as expected");
            end += piece.size;
        }
        if (end != bytes_.size()) Fail("the type library is not laid out as expected");
        // A type without members, such as a class or an alias, points where the next type's members start, or past the
        // end of the file after the last.
        for (const auto& [type, offset] : memberless_) {
            if (offset != end && std::ranges::find(pieces_, offset, &Piece::offset) == pieces_.end()) {
                Fail("the type library is not laid out as expected");
            }
        }
    }

    void Add(size_t offset, size_t size, size_t segment, size_t type) {
        if (offset + size > bytes_.size()) Fail("the type library ends early");
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset);
        pieces_.push_back({offset, size, segment, type, Bytes(begin, begin + static_cast<std::ptrdiff_t>(size))});
    }

    Piece& Segment(size_t segment) {
        const auto found = std::ranges::find(pieces_, segment, &Piece::segment);
        if (found == pieces_.end()) Fail("the type library has no string table");
        return *found;
    }

    Piece& MemberBlock(size_t type) {
        const auto found = std::ranges::find_if(
            pieces_, [&](const Piece& piece) { return piece.segment == kSegmentCount && piece.type == type; });
        if (found == pieces_.end()) Fail("an enumeration has no constants");
        return *found;
    }

    Bytes bytes_;
    size_t types_ = 0;
    size_t directory_ = 0;
    std::vector<Piece> pieces_;
    std::vector<std::pair<size_t, size_t>> memberless_;  ///< The types without members, and their offsets.
};

void WriteFile(const wchar_t* path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) Fail("cannot write " + Narrow(path));
}

void Run(const wchar_t* original, const wchar_t* described, std::span<wchar_t*> idlFiles) {
    const HelpStrings texts = ReadHelpStrings(idlFiles);
    TypeLibraryFile file(ReadFile(original));
    for (const Constant& constant : Locate(*Load(original), texts)) {
        file.Describe(constant.type, constant.index, file.StringOffset(constant.help));
    }
    WriteFile(described, file.Write());
    Verify(*Load(described), texts);
    // Under Wine a program whose prefix's server stops exits with 0 whatever it had done, so this line is the sign
    // that it ran to its end.
    std::cout << "constant_help: wrote " << Narrow(described) << " with " << texts.size() << " help strings\n";
}

}  // namespace
}  // namespace tarnel

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::cerr << "Usage: constant_help <type library> <new type library> <IDL file>...\n";
        return 2;
    }
    try {
        tarnel::Run(argv[1], argv[2], std::span(argv + 3, argv + argc));
        return 0;
    } catch (const std::exception& failure) {
        DeleteFileW(argv[2]);
        std::cerr << "constant_help: " << failure.what() << "\n";
        return 1;
    }
}
