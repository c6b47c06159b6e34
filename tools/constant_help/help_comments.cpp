#include "tools/constant_help/help_comments.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tarnel {
namespace {

constexpr std::string_view kKeyword = "helpstring";
constexpr const char* kNotOfTheForm = "the help string is not of the form // helpstring(\"...\")";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool StartsName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsWordCharacter(char c) {
    return StartsName(c) || (c >= '0' && c <= '9');
}

/// Whether a line goes on to the next, as a preprocessor line does after a backslash.
bool GoesOn(std::string_view line) {
    while (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line.ends_with('\\');
}

std::string_view SkipSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

/// Reads a string literal at the start of `text`, past its opening quote, as widl does: a backslash keeps the
/// character after it, and itself too unless that is a backslash or a quote. Nothing if the string does not end.
std::optional<std::string> ReadString(std::string_view& text) {
    std::string value;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            text.remove_prefix(at + 1);
            return value;
        }
        if (c == '\\' && ++at < text.size()) {
            if (text[at] != '\\' && text[at] != '"') value += '\\';
            value += text[at];
        } else {
            value += c;
        }
    }
    return std::nullopt;
}

/// Adds an item to a list that a message gives.
void AddToList(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ", ") + item;
}

/// Whether a comment's text begins with the word `helpstring`.
bool BeginsWithKeyword(std::string_view text) {
    text = SkipSpace(text);
    return text.starts_with(kKeyword) && (text.size() == kKeyword.size() || !IsWordCharacter(text[kKeyword.size()]));
}

/// Whether a text holds `helpstring` in any case, also within a longer word: a comment that does, and that the tool
/// does not place, may be meant as a help string.
bool HoldsKeyword(std::string_view text) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return !std::ranges::search(text, kKeyword, {}, lower).empty();
}

/// The places, "file:line", of enumeration constants by their names.
using Declarations = std::multimap<std::string, std::string, std::less<>>;

/// An enumeration constant, and the lines from its name to the last token of its value or the comma after it.
struct Constant {
    std::string name;
    size_t first;
    size_t last;
};

struct HelpComment {
    size_t line;
    std::string text;
};

/// One pass over a file. Its tokens outside preprocessor lines show where the enumerations' constants stand, and its
/// line comments give the help strings.
class FileReader {
public:
    explicit FileReader(const IdlFile& file) : file_(file) {}

    /// The places of the file's constants by their names, once the file is read.
    Declarations Declared() const {
        Declarations places;
        for (const Constant& constant : constants_) {
            places.emplace(constant.name, Place(constant.first));
        }
        return places;
    }

    std::vector<ConstantHelp> Read() {
        Scan(file_.text);
        std::vector<ConstantHelp> texts;
        for (const HelpComment& comment : comments_) {
            std::vector<const Constant*> placed;
            for (const Constant& constant : constants_) {
                if (constant.first <= comment.line && comment.line <= constant.last) placed.push_back(&constant);
            }
            if (placed.empty()) Fail(comment.line, "the help string stands on no enumeration constant");
            if (placed.size() > 1) {
                std::string names;
                for (const Constant* constant : placed) {
                    AddToList(names, constant->name);
                }
                Fail(comment.line, "the help string stands on more than one constant: " + names);
            }
            texts.push_back({placed.front()->name, comment.text, Place(comment.line)});
        }
        return texts;
    }

private:
    enum class Outline { outside, afterEnum, afterName, body };

    std::string Place(size_t line) const { return file_.name + ":" + std::to_string(line); }

    [[noreturn]] void Fail(size_t line, const std::string& reason) const {
        throw std::runtime_error(Place(line) + ": " + reason);
    }

    void Scan(std::string_view text) {
        bool startOfLine = true;
        for (size_t at = 0; at < text.size();) {
            const std::string_view rest = text.substr(at);
            const char c = rest.front();
            size_t length = 1;
            if (c == '\n') {
                directive_ = directive_ && GoesOn(text.substr(0, at));
                startOfLine = true;
                ++line_;
            } else if (rest.starts_with("//")) {
                length = std::min(rest.find('\n'), rest.size());
                ReadComment(rest.substr(2, length - 2));
            } else if (rest.starts_with("/*")) {
                length = rest.find("*/", 2);
                if (length == rest.npos) Fail(line_, "a block comment does not end");
                ReadBlockComment(rest.substr(2, length - 2));
                length += 2;
            } else if (!IsSpace(c)) {
                length = TokenLength(rest);
                Take(rest.substr(0, length), startOfLine && c == '#');
                startOfLine = false;
            }
            at += length;
        }
    }

    /// Takes a token: one of a preprocessor line for the nesting of conditionals, any other for the enumerations.
    void Take(std::string_view token, bool opensDirective) {
        if (namesDirective_) Conditional(token);
        namesDirective_ = opensDirective;
        directive_ = directive_ || opensDirective;
        if (!directive_) Follow(token);
    }

    /// Follows the nesting of conditionals, from the name of each directive.
    void Conditional(std::string_view directive) {
        if (directive == "if" || directive == "ifdef" || directive == "ifndef") ++conditionals_;
        if (directive == "endif" && conditionals_ > 0) --conditionals_;
    }

    size_t TokenLength(std::string_view rest) const {
        const char c = rest.front();
        if (c == '"' || c == '\'') {
            for (size_t at = 1; at < rest.size() && rest[at] != '\n'; ++at) {
                if (rest[at] == c) return at + 1;
                if (rest[at] == '\\' && at + 1 < rest.size() && rest[at + 1] != '\n') ++at;
            }
            Fail(line_, "a string does not end on its line");
        }
        size_t length = 1;
        while (IsWordCharacter(c) && length < rest.size() && IsWordCharacter(rest[length])) {
            ++length;
        }
        return length;
    }

    /// Follows the enumerations' bodies, token by token.
    void Follow(std::string_view token) {
        switch (outline_) {
        case Outline::outside: outline_ = token == "enum" ? Outline::afterEnum : Outline::outside; return;
        case Outline::afterEnum:
        case Outline::afterName:
            if (token == "{") {
                outline_ = Outline::body;
                expectingName_ = true;
                nesting_ = 0;
            } else {
                outline_ =
                    outline_ == Outline::afterEnum && StartsName(token.front()) ? Outline::afterName : Outline::outside;
            }
            return;
        case Outline::body: Member(token); return;
        }
    }

    void Member(std::string_view token) {
        if (nesting_ == 0 && token == "}") {
            outline_ = Outline::outside;
            return;
        }
        if (token == "[" || token == "(") ++nesting_;
        if ((token == "]" || token == ")") && nesting_ > 0) --nesting_;
        if (expectingName_ && nesting_ == 0 && StartsName(token.front())) {
            constants_.push_back({std::string(token), line_, line_});
            expectingName_ = false;
        } else if (!expectingName_) {
            constants_.back().last = line_;
        }
        expectingName_ = expectingName_ || (nesting_ == 0 && token == ",");
    }

    /// Refuses a block comment, past its `/*` and up to its `*/`, that holds `helpstring`, at the line that holds it,
    /// and counts its lines.
    void ReadBlockComment(std::string_view comment) {
        for (;;) {
            const size_t end = comment.find('\n');
            if (HoldsKeyword(comment.substr(0, end))) Fail(line_, kNotOfTheForm);
            if (end == comment.npos) return;
            comment.remove_prefix(end + 1);
            ++line_;
        }
    }

    /// Takes a line comment, past its `//`, that begins with the word `helpstring`; refuses another that holds it.
    void ReadComment(std::string_view comment) {
        if (!BeginsWithKeyword(comment)) {
            if (HoldsKeyword(comment)) Fail(line_, kNotOfTheForm);
            return;
        }
        if (conditionals_ > 0) {
            Fail(line_, "the help string stands in a preprocessor conditional");
        }
        std::string_view rest = SkipSpace(SkipSpace(comment).substr(kKeyword.size()));
        const auto expect = [&](char c) {
            if (!rest.starts_with(c)) Fail(line_, kNotOfTheForm);
            rest.remove_prefix(1);
        };
        expect('(');
        rest = SkipSpace(rest);
        expect('"');
        std::optional<std::string> text = ReadString(rest);
        if (!text) Fail(line_, "the help string does not end");
        rest = SkipSpace(rest);
        expect(')');
        if (!SkipSpace(rest).empty()) Fail(line_, "text follows the closing parenthesis of the help string");
        comments_.push_back({line_, std::move(*text)});
    }

    const IdlFile& file_;
    size_t line_ = 1;
    Outline outline_ = Outline::outside;
    bool expectingName_ = false;
    int nesting_ = 0;              ///< Of brackets and parentheses in an enumeration's body.
    bool directive_ = false;       ///< Whether the line is a preprocessor line.
    bool namesDirective_ = false;  ///< Whether the token is the one after a directive's `#`.
    int conditionals_ = 0;         ///< That the line stands in.
    std::vector<Constant> constants_;
    std::vector<HelpComment> comments_;
};

/// Widl takes a name for constants of two enumerations, and the type library could not tell which of them a help
/// string is for.
void RequireOneConstant(const ConstantHelp& help, const Declarations& declarations) {
    const auto [first, end] = declarations.equal_range(help.constant);
    if (std::distance(first, end) < 2) return;
    std::string places;
    for (auto declaration = first; declaration != end; ++declaration) {
        AddToList(places, declaration->second);
    }
    throw std::runtime_error(help.place + ": " + help.constant + " names more than one constant: " + places);
}

}  // namespace

std::vector<ConstantHelp> ReadConstantHelp(std::span<const IdlFile> files) {
    std::vector<ConstantHelp> texts;
    std::map<std::string, std::string, std::less<>> places;
    Declarations declarations;
    for (const IdlFile& file : files) {
        FileReader reader(file);
        for (ConstantHelp& help : reader.Read()) {
            const auto [first, isFirst] = places.emplace(help.constant, help.place);
            if (!isFirst) {
                throw std::runtime_error(help.place + ": " + help.constant + " has a help string already, at " +
                                         first->second);
            }
            texts.push_back(std::move(help));
        }
        declarations.merge(reader.Declared());
    }
    for (const ConstantHelp& help : texts) {
        RequireOneConstant(help, declarations);
    }
    return texts;
}

}  // namespace tarnel
