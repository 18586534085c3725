// The benchmark's lines, made from fixed seeds.
#include "Workloads.h"

#include "Codes.h"

#include <random>

namespace {

// Appends one or two decimal digits: kind (0..99) below 60 gives n in 0..15, otherwise n in 0..99;
// a leading tens digit is written when kind is below 45 or n exceeds 9.
void AddNumber(std::u16string& s, std::mt19937& rng)
{
    std::uniform_int_distribution<int> pick(0, 99);
    const int kind = pick(rng);
    // Mostly colour indexes, some larger numbers, some single digits.
    int n = kind < 60 ? pick(rng) % 16 : pick(rng);
    // For example, kind 30 with n 5 writes "05", while kind 50 with n 5 writes "5" alone, so both
    // widths of small numbers occur.
    const bool twoDigits = kind < 45 || n > 9;
    if (twoDigits)
        s.push_back(static_cast<char16_t>(u'0' + n / 10 % 10));
    s.push_back(static_cast<char16_t>(u'0' + n % 10));
}

// A colour code: ctrlC and a number, then a comma and a second number when rng() % 3 is zero,
// about one time in three.
void AddColorCode(std::u16string& s, std::mt19937& rng)
{
    s.push_back(ctrlC);
    AddNumber(s, rng);
    if (rng() % 3 == 0) {
        s.push_back(u',');
        AddNumber(s, rng);
    }
}

// Appends between 1 and maxLetters letters, each taken from the 26-letter table by rng() % 26.
void AddWord(std::u16string& s, std::mt19937& rng, int maxLetters)
{
    static const char16_t letters[] = u"etaoinshrdlucmfwypvbgkjqxz";
    const int n = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxLetters));
    for (int i = 0; i < n; ++i)
        s.push_back(letters[rng() % 26]);
}

} // namespace

UnicodeString ChatLine()
{
    // The fixed seed makes every call build the same line.
    std::mt19937 rng(20240601);
    std::u16string s = u"<nick> ";
    const char16_t styles[] = {ctrlB, ctrlU, ctrlI, ctrlT};
    // A code before every second word until eight stand in the line.
    for (int word = 0, codes = 0; s.size() < 120; ++word) {
        // On odd words only, until eight codes: codes 0, 2, 4 and 6 are colour codes, codes 1, 3,
        // 5 and 7 one of the four style codes.
        if (codes < 8 && word % 2 == 1) {
            if (codes % 2 == 0)
                AddColorCode(s, rng);
            else
                s.push_back(styles[rng() % 4]);
            ++codes;
        }
        AddWord(s, rng, 7);
        s.push_back(u' ');
    }
    // The loop stops only once the line reaches 120 units, so the last word or blank can run past
    // it; the cut leaves exactly 120.
    s.resize(120);
    return UnicodeString(std::move(s));
}

// Each step draws kind from 0..99: 24 colour codes, 3 bare ctrlC, 18 styles, 5 rare codes, 12
// numbers, 6 comma-and-number, 20 words, 12 blanks.
UnicodeString DenseLine(int length, unsigned seed)
{
    std::mt19937 rng(seed);
    static const char16_t styles[] = {ctrlB, ctrlU, ctrlI, ctrlS, ctrlT};
    static const char16_t rare[] = {0x04, 0x11, 0x16, 0x17, ctrlFF};
    std::u16string s;
    // A step adds at most six units (a colour code with a background), so the sixteen spare units
    // hold the last step's overrun.
    s.reserve(static_cast<std::size_t>(length) + 16);
    while (static_cast<int>(s.size()) < length) {
        const unsigned kind = rng() % 100;
        if (kind < 24)
            AddColorCode(s, rng);
        else if (kind < 27)
            s.push_back(ctrlC);
        else if (kind < 45)
            s.push_back(styles[rng() % 5]);
        else if (kind < 50)
            s.push_back(rare[rng() % 5]);
        else if (kind < 62)
            AddNumber(s, rng);
        else if (kind < 68) {
            // A comma with a number behind it, so that Pass1 runs all its
            // loops instead of ending at a background that is no number.
            s.push_back(u',');
            AddNumber(s, rng);
        } else if (kind < 88)
            AddWord(s, rng, 5);
        else
            s.push_back(u' ');
    }
    // Trims that overrun so the line holds exactly length units.
    s.resize(static_cast<std::size_t>(length));
    return UnicodeString(std::move(s));
}

namespace {

struct Maker {
    const char* name;
    const char* about;
    UnicodeString (*make)();
};

// This order is the order WindowLineNames gives; the lambdas capture nothing, so they convert to
// the plain function pointer make.
const Maker Makers[] = {
    {"W1", "chat line", ChatLine},
    {"W2", "512 dense", [] { return DenseLine(512, 2); }},
    {"W3", "32767 dense", [] { return DenseLine(32767, 3); }},
    {"W4", "1Mi dense", [] { return DenseLine(1 << 20, 4); }},
    {"4Mi", "4Mi dense", [] { return DenseLine(4 << 20, 5); }},
    {"PS458k", "458752 U+2029", [] { return UnicodeString(std::u16string(458752, u'\u2029')); }},
    {"LF1Mi", "1Mi LF", [] { return UnicodeString(std::u16string(1 << 20, u'\n')); }},
    {"CRLF1Mi", "1Mi CR LF",
     [] {
         std::u16string pairs;
         // Each turn adds two units, so the line holds 2Mi units.
         for (int i = 0; i < (1 << 20); ++i)
             pairs += u"\r\n";
         return UnicodeString(std::move(pairs));
     }},
    {"LF4Mi", "4Mi LF", [] { return UnicodeString(std::u16string(4 << 20, u'\n')); }},
    {"Alt1Mi", "1Mi a/alef",
     [] {
         std::u16string s;
         // Two units per turn: 1 << 19 turns give 1Mi units, and 2 << 20 below gives 4Mi.
         for (int i = 0; i < (1 << 19); ++i)
             s += u"a\u05D0";
         return UnicodeString(std::move(s));
     }},
    {"Alt4Mi", "4Mi a/alef",
     [] {
         std::u16string s;
         for (int i = 0; i < (2 << 20); ++i)
             s += u"a\u05D0";
         return UnicodeString(std::move(s));
     }},
    {"Rnd4Mi", "4Mi random units",
     [] {
         std::mt19937 rng(6);
         std::u16string s(4 << 20, u' ');
         for (char16_t& u : s)
             u = static_cast<char16_t>(rng());
         return UnicodeString(std::move(s));
     }},
    {"All64k", "every unit",
     [] {
         std::u16string every;
         // An int counter, since a char16_t one could never exceed 0xFFFF and the loop would not
         // end.
         for (int u = 0; u <= 0xFFFF; ++u)
             every.push_back(static_cast<char16_t>(u));
         return UnicodeString(std::move(every));
     }},
};

} // namespace

const std::vector<Workload>& Workloads()
{
    // Built once, on the first call; each of these names is in Makers, so the dereference always
    // finds a line.
    static const std::vector<Workload> all = [] {
        std::vector<Workload> w;
        for (const char* name : {"W1", "W2", "W3", "W4"})
            w.push_back(*MakeWorkload(name));
        return w;
    }();
    return all;
}

const std::vector<std::string>& WindowLineNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Maker& m : Makers)
            n.push_back(m.name);
        return n;
    }();
    return names;
}

// Runs only the matching maker, so no other line is built.
std::optional<Workload> MakeWorkload(const std::string& name)
{
    for (const Maker& m : Makers)
        if (name == m.name)
            return Workload{m.name, m.about, m.make()};
    return std::nullopt;
}

int CountCodes(const UnicodeString& text)
{
    int n = 0;
    // Each unit below 0x20 adds one, as the comparison converts to 0 or 1.
    for (char16_t c : text.str())
        n += c < 0x20;
    return n;
}
