/*
 * Checks ReadConstantHelp, which collects the help strings that line comments give to enumeration
 * constants in IDL text, and the message it throws for each comment it refuses. Kinds wraps the
 * lines of a case in an enumeration, Read turns the returned texts or the caught error into an
 * Outcome, and Texts and Error build the expected one. Success and refusal are therefore compared
 * by the same EXPECT_EQ, and PrintTo makes a mismatch readable.
 */
#include "tools/constant_help/help_comments.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>

namespace tarnel {

// Stands in the namespace of ConstantHelp, where googletest finds it by the argument's type. A
// text prints as: kinds.idl:4 kA "Equal join."
void PrintTo(const ConstantHelp& help, std::ostream* out) {
    *out << help.place << " " << help.constant << " \"" << help.text << "\"";
}

namespace test {
namespace {

/// An IDL file whose enumeration's constants start on line 4.
IdlFile Kinds(const std::string& constants) {
    return {"kinds.idl",
            "typedef [v1_enum, helpstring(\"Kinds of things.\")]\nenum Kind\n{\n" + constants + "\n} Kind;\n"};
}

/// The help strings of the files, or the message of the error that reading them gives.
struct Outcome {
    std::vector<ConstantHelp> texts;
    // Empty when the files were read. `texts` can then be empty too, for files whose comments do
    // not hold the word.
    std::string error;

    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        // With neither an error nor texts nothing is printed, which stands for a successful read
        // that found no help strings.
        if (!outcome.error.empty()) *out << "error: " << outcome.error;
        for (const ConstantHelp& help : outcome.texts) {
            *out << "\n  ";
            PrintTo(help, out);
        }
    }
};

Outcome Read(std::span<const IdlFile> files) {
    try {
        return {ReadConstantHelp(files), ""};
    } catch (const std::runtime_error& error) {
        // An error stands alone: texts read before it are not part of the outcome, so a case
        // cannot expect both. An exception of another type is not caught here and fails the test.
        return {{}, error.what()};
    }
}

Outcome Texts(std::vector<ConstantHelp> texts) {
    return {std::move(texts), ""};
}

Outcome Error(std::string message) {
    return {{}, std::move(message)};
}

struct Case {
    const char* what;
    std::string constants;
    Outcome expected;
};

// Widl keeps `\\` and `\"` as the character that they escape and every other backslash as it stands, and stores
// the file's bytes as they are: "caf\xC3\xA9" in UTF-8 is the five bytes in the type library.
TEST(HelpComments, GiveEachConstantItsTextAsWidlReadsItOrStopAtTheLine) {
    const std::array cases = {
        Case{"a value", "    kA = 0,  // helpstring(\"Equal join.\")", Texts({{"kA", "Equal join.", "kinds.idl:4"}})},
        Case{"no value", "    kA,  // helpstring(\"First.\")\n    kB  // helpstring(\"Last.\")",
             Texts({{"kA", "First.", "kinds.idl:4"}, {"kB", "Last.", "kinds.idl:5"}})},
        Case{"a value with a slash", "    kA = 8 / 2,  // helpstring(\"Four.\")",
             Texts({{"kA", "Four.", "kinds.idl:4"}})},
        Case{"a value that goes on to the next line", "    kA = 1 |\n         2,  // helpstring(\"Three.\")",
             Texts({{"kA", "Three.", "kinds.idl:5"}})},
        Case{"after a block comment", "    kA = 1,  /* was 2 */  // helpstring(\"One.\")",
             Texts({{"kA", "One.", "kinds.idl:4"}})},
        Case{"an escaped quote", R"(    kA = 1,  // helpstring("A \"quoted\" word // not a comment."))",
             Texts({{"kA", R"(A "quoted" word // not a comment.)", "kinds.idl:4"}})},
        Case{"backslashes", R"(    kA = 1,  // helpstring("C:\\Reports\\ \n\t\x41\'\0"))",
             Texts({{"kA", R"(C:\Reports\ \n\t\x41\'\0)", "kinds.idl:4"}})},
        Case{"letters beyond ASCII", "    kA = 1,  // helpstring(\"Caf\xC3\xA9 or caf\xE9.\")",
             Texts({{"kA", "Caf\xC3\xA9 or caf\xE9.", "kinds.idl:4"}})},
        Case{"white space where IDL allows it", "\tkA=1,//helpstring ( \"One.\" )  \r",
             Texts({{"kA", "One.", "kinds.idl:4"}})},
        Case{"comments without the word", "    // The first constant.\n    kA = 0  /* zero */  // help: none",
             Texts({})},
        Case{"two constants on one line", "    kA = 0, kB = 1,  // helpstring(\"Both?\")",
             Error("kinds.idl:4: the help string stands on more than one constant: kA, kB")},
        Case{"text after the closing parenthesis", "    kA = 0,  // helpstring(\"Zero.\") or none",
             Error("kinds.idl:4: text follows the closing parenthesis of the help string")},
        Case{"a string that does not end", R"(    kA = 0,  // helpstring("Zero.\"))",
             Error("kinds.idl:4: the help string does not end")},
        Case{"no parenthesis", "    kA = 0,  // helpstring \"Zero.\"",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"no string", "    kA = 0,  // helpstring(Zero.)",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"a line of its own", "    // helpstring(\"Zero.\")\n    kA = 0",
             Error("kinds.idl:4: the help string stands on no enumeration constant")},
        Case{"the line that closes the enumeration", "    kA = 0\n} Kind;  // helpstring(\"Zero.\")\nenum Other {",
             Error("kinds.idl:5: the help string stands on no enumeration constant")},
        Case{"a method", "    kA = 0\n} Kind;\ninterface IGo { HRESULT Go(); }  // helpstring(\"Go.\")\nenum Other {",
             Error("kinds.idl:6: the help string stands on no enumeration constant")},
        Case{"three slashes", "    kA = 0,  /// helpstring(\"Zero.\")",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"a block comment", "    kA = 0,  /* helpstring(\"Zero.\") */",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"a block comment over lines", "    kA = 0,\n    kB = 1  /** helpstring(\"One.\")\n              */",
             Error("kinds.idl:5: the help string is not of the form // helpstring(\"...\")")},
        Case{"an exclamation mark", "    kA = 0,  //! helpstring(\"Zero.\")",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"a mark for the member before", "    kA = 0,  //< helpstring(\"Zero.\")",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"three slashes and a mark", "    kA = 0,  ///< helpstring(\"Zero.\")",
             Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")")},
        Case{"a block comment whose text begins on its second line",
             "    kA = 0,  /*\n    helpstring(\"Zero.\")\n    */\n    kB = 1",
             Error("kinds.idl:5: the help string is not of the form // helpstring(\"...\")")},
        Case{"a block comment with a star on each line",
             "    kA = 0,  /**\n     * The first.\n     * helpstring(\"Zero.\")\n     */",
             Error("kinds.idl:6: the help string is not of the form // helpstring(\"...\")")},
        Case{"an alias of the enumeration, which the tool gives the texts too",
             "    kA = 0  // helpstring(\"Zero.\")\n} Kind;\ntypedef Kind Alias;\nenum Other {",
             Texts({{"kA", "Zero.", "kinds.idl:4"}})},
        Case{"a branch that widl does not compile",
             "#ifdef UNDEFINED\n    kA = 0,  // helpstring(\"Zero.\")\n#else\n    kA = 1,\n#endif\n    kB = 2",
             Error("kinds.idl:5: the help string stands in a preprocessor conditional")},
        Case{"a branch that widl compiles", "# if 0\n    kA = 0,\n#else\n    kA = 1,  // helpstring(\"One.\")\n#endif",
             Error("kinds.idl:7: the help string stands in a preprocessor conditional")},
        Case{"after a conditional",
             "#ifndef \\\n  UNDEFINED\n    kZ = 9,\n#endif\n    kA = 0  // helpstring(\"Zero.\")",
             Texts({{"kA", "Zero.", "kinds.idl:8"}})},
    };
    // Several rows guard against a simpler scan. The single slash in "8 / 2" starts no comment,
    // and neither does "//" inside a help string. In "Zero.\" the escaped quote does not close the
    // string, so the error is a missing end. A help string inside a conditional is refused in
    // either branch, even the compiled one, because the tool does not evaluate conditions; after
    // #endif it is accepted again.
    for (const Case& test : cases) {
        const IdlFile file = Kinds(test.constants);
        EXPECT_EQ(Read(std::span(&file, 1)), test.expected) << test.what;
    }
}

// Only a line comment that begins with the word is placed; the tool refuses every other comment that holds it, rather
// than drop a text that may be meant as one. (The first test has documentation comments and block comments over lines.)
TEST(HelpComments, RefuseEveryOtherCommentThatHoldsTheWord) {
    // The word counts in any case and inside a longer word, so "HelpString", "helpstrings" and
    // "helpstring_of" are refused as well. It also counts after other text, even when a second
    // "//" stands directly before it.
    const std::array comments = {
        "// [helpstring(\"A\")]",   "// hidden, helpstring(\"A\")",    "/* hidden, helpstring(\"A\") */",
        "// HelpString(\"A\")",     "// The text: helpstring(\"A\").", "// See // helpstring(\"A\")",
        "// helpstrings are below", "//helpstring_of(\"A\")",
    };
    for (const char* comment : comments) {
        // The comment follows a single constant, a position where a well-formed help string would
        // be accepted, so the error can only come from the comment's form. The line break before
        // kB ends the line comments, which would otherwise swallow it.
        const IdlFile file = Kinds(std::string("    kA = 0,  ") + comment + "\n    kB = 1");
        EXPECT_EQ(Read(std::span(&file, 1)),
                  Error("kinds.idl:4: the help string is not of the form // helpstring(\"...\")"))
            << comment;
    }
}

TEST(HelpComments, GiveAConstantOneTextInAllTheFiles) {
    const std::array files = {Kinds("    kA = 0  // helpstring(\"Zero.\")"),
                              IdlFile{"other.idl", "enum Other\n{\n    kA = 0  // helpstring(\"None.\")\n};\n"}};
    // The later file in the span is named as the place of the error, and the message points back
    // to the text that was read first.
    EXPECT_EQ(Read(files), Error("other.idl:3: kA has a help string already, at kinds.idl:4"));
}

// Widl takes a name for constants of two enumerations, and the type library cannot say which of them the text is for.
TEST(HelpComments, StopAtAConstantWhoseNameAnotherEnumerationTakes) {
    // Unlike in the test before, only the first file has a help string; the bare name in the
    // second is enough to make it ambiguous.
    const std::array files = {Kinds("    kA = 0  // helpstring(\"Zero.\")"),
                              IdlFile{"other.idl", "enum Other\n{\n    kA = 0\n};\n"}};
    // The error starts with the place of the help string and then lists each constant of that
    // name, the one with the text included. This needs the names of all files, since the clash
    // comes only in the second.
    EXPECT_EQ(Read(files), Error("kinds.idl:4: kA names more than one constant: kinds.idl:4, other.idl:3"));
}

}  // namespace
}  // namespace test
}  // namespace tarnel
