/*
 * Builds and reads a page's per-box arrays: emptyPage gives boxTexts and expected the same length,
 * showBox copies a box's number into its text, and typedExactly compares a typed text with that
 * number.
 */
#include "exercises/BoxGroups.h"

#include "drill/NumberText.h"

namespace exercises {

drill::Page emptyPage(drill::Selection selection, int boxCount)
{
    drill::Page page;
    page.selection = selection;
    page.boxTexts.assign(static_cast<std::size_t>(boxCount), {});
    page.expected.assign(static_cast<std::size_t>(boxCount), 0.0);
    return page;
}

void showBox(drill::Page& page, int box)
{
    // at throws std::out_of_range for a box past the page instead of writing outside the vectors.
    page.boxTexts.at(static_cast<std::size_t>(box))
        = drill::toLocaleText(page.expected.at(static_cast<std::size_t>(box)));
}

bool typedExactly(const drill::Page& page, const std::vector<std::string>& boxTexts, int box)
{
    const auto index = static_cast<std::size_t>(box);
    return drill::parseLocaleNumber(boxTexts.at(index)) == page.expected.at(index);
}

} // namespace exercises
