// Damages a well-formed input the way that a torn file, a careless edit or a hostile sender would.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarnel::test {

/// What a damage may bring into an input from outside it.
struct Vocabulary {
    /// Other inputs, whose pieces are spliced in.
    std::vector<std::wstring> donors;
    /// Type names to write into "xsi:type".
    std::vector<std::wstring> typeNames;
};

class Mutator {
public:
    /// No damage makes an input longer than this, or than the text that it damages. That is room enough for any damage
    /// of the inputs the driver uses; how the library copes with large inputs is measured apart.
    static constexpr std::size_t kLongestInput = 262'144;

    /// One input of a run is fixed by the run's seed and its own number, so that any one can be made again alone.
    Mutator(const Vocabulary& vocabulary, std::uint64_t seed, std::uint64_t input);

    /// The text with one to four damages: cut, spliced with a piece of itself or of a donor, an element renamed, an
    /// object's type or id swapped, characters changed, a piece repeated. Half the inputs keep their markup whole and
    /// have only elements renamed, types and ids swapped and the texts between tags changed. Takes time in proportion
    /// to the length of the text and of what it becomes.
    std::wstring Damage(std::wstring text);

private:
    std::size_t Below(std::size_t bound);
    std::wstring_view PieceOf(std::wstring_view text);
    std::size_t RoomIn(const std::wstring& text) const;

    void Cut(std::wstring& text);
    void Splice(std::wstring& text);
    void RenameElement(std::wstring& text);
    void SwapAttributeValue(std::wstring& text, std::wstring_view attribute, const std::vector<std::wstring>& values);
    void ChangeCharacters(std::wstring& text);
    void ChangeText(std::wstring& text);
    void Repeat(std::wstring& text);

    const Vocabulary& vocabulary_;
    std::size_t longest_ = kLongestInput;
    std::mt19937_64 random_;
};

}  // namespace tarnel::test
