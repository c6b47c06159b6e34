// Reads the help strings that the IDL gives enumeration constants in comments, since widl takes no `helpstring`
// attribute there:
//
//     ztSortDirectionAscendingOrder = 0,  // helpstring("Ascending order.")
//
// A line comment whose text begins with the word `helpstring` is one of these. It must be well-formed and stand on the
// line of exactly one constant, outside any preprocessor conditional (the tool does not evaluate them, so cannot tell
// a branch that widl compiles from one that it leaves out). Anything else stops the build with the file and the line,
// rather than losing or misplacing a text: so does every other comment that holds `helpstring`, in any case and also
// within a word, such as `// [helpstring("...")]`, `// hidden, helpstring("...")`, a documentation comment (`///`,
// `//!`, `//<`) or a block comment. Prose about them writes "help string", with its space.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace tarnel {

struct IdlFile {
    std::string name;  ///< As the messages give it.
    std::string text;  ///< The bytes of the file.
};

struct ConstantHelp {
    std::string constant;
    /// The bytes that widl would store for the string of a `helpstring` attribute: `\\` and `\"` stand for the
    /// character that they escape, any other backslash is kept with the character after it, and every other byte,
    /// one beyond ASCII too, is itself.
    std::string text;
    std::string place;  ///< "file:line".

    friend bool operator==(const ConstantHelp&, const ConstantHelp&) = default;
};

/// The help strings of the files' constants, in their order. Throws std::runtime_error, naming the file and the line,
/// for a help comment that is not well-formed, that stands on no constant or on more than one, or in a conditional,
/// for another comment that holds `helpstring`, for a constant that is given two, or one whose name another constant
/// of the files takes.
std::vector<ConstantHelp> ReadConstantHelp(std::span<const IdlFile> files);

}  // namespace tarnel
