// The text variables funtex1 and funtex2, the list texts and the function
// forms built from funtex1.
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/ScriptRun.h"
#include "script/SubstituteValues.h"
#include "script/TextUtil.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quandril {

namespace {

std::string& funtex(Interpreter& in, int which) {
    // which 1 selects funtex1, and every other value selects funtex2.
    return which == 1 ? in.script.funtex1 : in.script.funtex2;
}

std::string& savedFuntex(Interpreter& in, int which) {
    return which == 1 ? in.script.savedFuntex1 : in.script.savedFuntex2;
}

std::string& listText(Interpreter& in, int which) {
    // which 1 to 5 selects funtex1, funtex2, listText3, listText4 and listText5 by position
    // which-1.
    std::array<std::string*, 5> texts = {&in.script.funtex1, &in.script.funtex2,
                                         &in.script.listText3, &in.script.listText4,
                                         &in.script.listText5};
    return *texts[static_cast<std::size_t>(which - 1)];
}

// setfun1/setfun2 may name either function text, also negated.
std::string expandFuntexName(const Interpreter& in, const std::string& arg) {
    // Only an exact name is replaced. The negated form puts the text in parentheses so that all of
    // it is negated: funtex1 "x+1" gives "-(x+1)".
    if (arg == "funtex1") return in.script.funtex1;
    if (arg == "funtex2") return in.script.funtex2;
    if (arg == "-funtex1") return "-(" + in.script.funtex1 + ")";
    if (arg == "-funtex2") return "-(" + in.script.funtex2 + ")";
    return arg;
}

std::vector<std::string> listItems(const std::string& list) {
    // The list is trimmed before it is split, so blanks around it do not become part of the first
    // or last item.
    return SplitItems(text::trim(list));
}

// Takes the item at the list position of funtex1 after a random pick.
int pickRandomItem(Interpreter& in) {
    const auto items = listItems(in.script.funtex1);
    // The generator is seeded from the clock again before every pick.
    in.random.seedFromClock();
    const auto i = in.random.draw(static_cast<std::uint32_t>(items.size()));
    in.script.funtex1 = items[i];
    // listPosition is stored 1-based, so the item at index i is position i+1.
    in.script.listPosition = static_cast<int>(i) + 1;
    // The count is returned so that zufun2 can check whether funtex2 has enough items.
    return static_cast<int>(items.size());
}

// zufun0: the next item of funtex1 and the items at the same place of the
// other lists that have as many items.
void takeNextItem(Interpreter& in) {
    const auto items = listItems(in.script.funtex1);
    const int n = static_cast<int>(items.size());
    // A position past the end or below zero starts again at 0, so repeated zufun0 on three items
    // takes positions 0, 1, 2, 0 and so on.
    if (in.script.listPosition >= n || in.script.listPosition < 0) in.script.listPosition = 0;
    const int p = in.script.listPosition;
    in.script.funtex1 = items[static_cast<std::size_t>(p)];
    in.script.listPosition = p + 1;
    for (int which = 2; which <= 5; ++which) {
        std::string& list = listText(in, which);
        const auto others = listItems(list);
        // The loop stops at the first list that is empty or has another count, and the lists after
        // it are left unchanged even when their counts match.
        if (list.empty() || static_cast<int>(others.size()) != n) return;
        // Each list that matches is replaced by its single item, so it no longer holds the whole
        // list.
        list = others[static_cast<std::size_t>(p)];
    }
}

} // namespace

void statementSetfun(ScriptRun& run, const std::string& arg, int which) {
    Interpreter& in = run.in;
    // The function texts get their names expanded and values substituted, while the list texts 3
    // to 5 are stored as written.
    if (which <= 2)
        funtex(in, which) = SubstituteValues(in, expandFuntexName(in, arg));
    else
        listText(in, which) = arg;
}

void statementStofun(ScriptRun& run, const std::string&, int which) {
    // stofun and getfun copy between a function text and its saved copy; getfun does nothing when
    // the saved copy is empty.
    savedFuntex(run.in, which) = funtex(run.in, which);
}

void statementGetfun(ScriptRun& run, const std::string&, int which) {
    if (!savedFuntex(run.in, which).empty()) funtex(run.in, which) = savedFuntex(run.in, which);
}

void statementZufun(ScriptRun& run, const std::string&, int which) {
    Interpreter& in = run.in;
    // which 0 takes the next item in order, while 1 and 2 pick at random.
    if (which == 0) {
        takeNextItem(in);
        return;
    }
    const int n = pickRandomItem(in);
    // zufun2 also takes from funtex2 the item at the picked position when funtex2 has at least as
    // many items. The index is listPosition-1 because the position is 1-based.
    if (which == 2) {
        const auto others = listItems(in.script.funtex2);
        if (static_cast<int>(others.size()) >= n)
            in.script.funtex2 = others[static_cast<std::size_t>(in.script.listPosition - 1)];
    }
}

void statementFun1(ScriptRun& run, const std::string&, int form) {
    // \1 stands for funtex1, \2 for funtex2.
    static constexpr std::string_view Forms[] = {"(\1)^2",           "x*(\1)",
                                                 "x*(\1)^2",         "sqrt(1+(\1)^2)",
                                                 "x*sqrt(1+(\1)^2)", "(\2)*sqrt(1+(\1)^2)"};
    std::string result;
    // Each \1 and \2 is replaced by the whole text: with funtex1 "x^2", form 3 gives
    // "sqrt(1+(x^2)^2)".
    for (char c : Forms[form])
        result += c == '\1'   ? run.in.script.funtex1
                  : c == '\2' ? run.in.script.funtex2
                              : std::string(1, c);
    // Only funtex1 receives the result, and funtex2 stays as it was.
    run.in.script.funtex1 = result;
}

} // namespace quandril
