/*
 * Scans the page once from left to right without building a document, keeping only a stack of open
 * elements and a few counters. The scanning loop picks out tags and their column spans and feeds
 * them to a CHECK, which also applies the ends that forgiving HTML leaves unwritten. Going over a
 * limit clears a flag that is not set again, and the loop stops there. A table's cells are added
 * up when it leaves the stack, so whatever is still open at the end of the text has to be popped
 * before the answer is final.
 */
#include "app/helppage.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that never hold anything.
bool IsVoid(std::string_view name)
{
    return OneOf(name, {"br", "img", "hr", "meta", "link", "input", "area", "base", "col", "embed", "param",
                        "source", "track", "wbr", "basefont", "frame", "isindex", "keygen"});
}

// Elements that end an open paragraph when they start.
bool EndsParagraph(std::string_view name)
{
    return OneOf(name, {"p", "div", "ul", "ol", "dl", "table", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote",
                        "pre", "hr", "center", "address", "dir", "menu"});
}

// One entry of the stack. The counters are used for lists and tables and stay zero for other
// elements.
struct OPEN_ELEMENT {
    std::string name;
    int listItems = 0;
    // A table's grid: its rows and the widest of them.
    long long rows = 0;
    // Columns of the current row so far, set back to zero by each tr, while widest keeps the
    // largest value reached.
    long long columns = 0;
    long long widest = 0;
};

class CHECK {
public:
    explicit CHECK(const HELP_PAGE_LIMITS &limits) : limits(limits) {}

    bool ok = true;

    // First ends what the new tag closes by implication, then pushes it. The name must already be
    // in lower case, because the comparisons are exact.
    void Open(std::string name, long long span)
    {
        if (name == "tr") {
            // Ends a cell or row still open, but goes no further than the nearest table or table
            // part, so a row of an inner table leaves the outer row open.
            CloseUpTo({"table", "thead", "tbody", "tfoot"}, {});
            if (OPEN_ELEMENT *table = Nearest("table"); table) {
                table->rows += 1;
                table->columns = 0;
            }
        } else if (name == "td" || name == "th") {
            CloseUpTo({"tr", "table"}, {});
            if (OPEN_ELEMENT *table = Nearest("table"); table) {
                // Cells without a tr before them still form one row. Two cells with spans 3 and 2
                // bring columns to 5.
                table->rows = std::max(table->rows, 1LL);
                table->columns += span;
                table->widest = std::max(table->widest, table->columns);
            }
        } else if (name == "thead" || name == "tbody" || name == "tfoot") {
            CloseUpTo({"table"}, {});
        } else if (name == "li") {
            // Ends the previous item of the nearest list. A table or cell met first stops the
            // search, so an item written inside a cell does not close the item around that table.
            CloseUpTo({"ul", "ol", "menu", "dir"}, {"table", "td", "th"});
            if (OPEN_ELEMENT *list = NearestList(); list)
                Count(list->listItems);
            else
                Count(loneItems);
        } else if (name == "dt" || name == "dd") {
            CloseUpTo({"dl"}, {"table", "td", "th"});
        } else if (name == "option") {
            if (!stack.empty() && stack.back().name == "option")
                Pop();
        }
        // Comes before the test for void elements, because hr ends a paragraph although it is
        // never pushed.
        if (EndsParagraph(name))
            CloseParagraph();
        if (IsVoid(name))
            return;
        stack.push_back({std::move(name)});
        if (stack.back().name == "table" && ++tables > limits.maxTableNesting)
            ok = false;
        if (int(stack.size()) > limits.maxNesting)
            ok = false;
    }

    // Ends the nearest element of that name and everything opened inside it: with div, b and i
    // open, closing div pops all three.
    void Close(std::string_view name)
    {
        for (std::size_t i = stack.size(); i-- > 0;)
            if (stack[i].name == name) {
                while (stack.size() > i)
                    Pop();
                return;
            }
        // An end without a start is ignored.
    }

    // Tables without an end tag add their cells to the total only through this.
    void Finish()
    {
        while (!stack.empty())
            Pop();
    }

private:
    // Held by reference, so the limits must outlive the CHECK.
    const HELP_PAGE_LIMITS &limits;
    std::vector<OPEN_ELEMENT> stack;
    int tables = 0;
    // Items with no list open around them share this count, under the same limit as one list.
    int loneItems = 0;
    long long cells = 0;

    void Count(int &items)
    {
        if (++items > limits.maxListItems)
            ok = false;
    }

    // The one place where elements leave the stack, which keeps the table depth in step with it.
    // The stack must not be empty.
    void Pop()
    {
        const OPEN_ELEMENT &top = stack.back();
        if (top.name == "table") {
            --tables;
            // Saturating: both factors are at most the page's size times a span of at most 1e6.
            const long long grid = std::max(top.rows, 1LL) * std::max(top.widest, 1LL);
            // One above the limit is enough to show that it was passed, so the sum stops there. A
            // table of 50 rows, the widest with 20 columns, adds 1000.
            cells = std::min(cells + grid, limits.maxTableCells + 1);
            if (cells > limits.maxTableCells)
                ok = false;
        }
        stack.pop_back();
    }

    // The pointer goes into the vector and holds only until the next push or pop.
    OPEN_ELEMENT *Nearest(std::string_view name)
    {
        for (std::size_t i = stack.size(); i-- > 0;)
            if (stack[i].name == name)
                return &stack[i];
        return nullptr;
    }

    OPEN_ELEMENT *NearestList()
    {
        for (std::size_t i = stack.size(); i-- > 0;)
            if (OneOf(stack[i].name, {"ul", "ol", "menu", "dir"}))
                return &stack[i];
        return nullptr;
    }

    // Ends the open elements above the nearest of `to`, unless one of `stopAt` comes first
    // (or none of `to` is open).
    void CloseUpTo(std::initializer_list<std::string_view> to, std::initializer_list<std::string_view> stopAt)
    {
        for (std::size_t i = stack.size(); i-- > 0;) {
            if (OneOf(stack[i].name, to)) {
                while (stack.size() > i + 1)
                    Pop();
                return;
            }
            if (OneOf(stack[i].name, stopAt))
                return;
        }
    }

    // Inline elements above the paragraph are closed with it. A cell, item or other container met
    // first means that the paragraph lies outside it and stays open.
    void CloseParagraph()
    {
        for (std::size_t i = stack.size(); i-- > 0;) {
            if (stack[i].name == "p") {
                while (stack.size() > i)
                    Pop();
                return;
            }
            if (OneOf(stack[i].name, {"td", "th", "li", "dt", "dd", "table", "ul", "ol", "dl", "div", "blockquote",
                                      "body", "html"}))
                return;
        }
    }
};

// The value of a span attribute (colspan), at least 1 and at most a million.
long long Span(std::string_view value)
{
    // The cap applies at each digit, so the multiplication cannot overflow. "3x" gives 3; "0",
    // "-5" and an empty value give 1.
    long long n = 0;
    std::size_t i = 0;
    while (i < value.size() && IsSpace(value[i]))
        ++i;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = std::min(n * 10 + (value[i] - '0'), 1000000LL);
    return std::max(n, 1LL);
}

} // namespace

bool HelpPageWithinLimits(QByteArrayView html, const HELP_PAGE_LIMITS &limits)
{
    if (html.size() > limits.maxSize)
        return false;
    const std::string_view text(html.data(), std::size_t(html.size()));
    const std::size_t size = text.size();
    CHECK check(limits);
    std::size_t i = 0;
    while (check.ok && i < size) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos || lt + 1 >= size)
            break;
        i = lt + 1;
        // Tags inside a comment do not count. A comment without an end takes the rest of the page.
        if (text.compare(i, 3, "!--") == 0) {
            const std::size_t end = text.find("-->", i + 3);
            i = end == std::string_view::npos ? size : end + 3;
            continue;
        }
        if (text[i] == '!' || text[i] == '?') {
            const std::size_t end = text.find('>', i);
            i = end == std::string_view::npos ? size : end + 1;
            continue;
        }
        const bool closing = text[i] == '/';
        if (closing)
            ++i;
        if (i >= size || !IsLetter(text[i]))
            continue; // a '<' that starts no tag is text
        std::string name;
        while (i < size && !IsSpace(text[i]) && text[i] != '>' && text[i] != '/')
            name += Lower(text[i++]);
        // The attributes, up to the end of the tag (quotes respected); only a span is wanted.
        long long span = 1;
        bool selfClosing = false;
        while (i < size && text[i] != '>') {
            if (IsSpace(text[i])) {
                ++i;
                continue;
            }
            if (text[i] == '/') {
                selfClosing = true;
                ++i;
                continue;
            }
            // A slash closes the element only if no attribute follows it.
            selfClosing = false;
            std::string attribute;
            while (i < size && !IsSpace(text[i]) && text[i] != '>' && text[i] != '=' && text[i] != '/')
                attribute += Lower(text[i++]);
            while (i < size && IsSpace(text[i]))
                ++i;
            // An attribute without a value: the outer loop goes on with the character that stands
            // here.
            if (i >= size || text[i] != '=')
                continue;
            ++i;
            while (i < size && IsSpace(text[i]))
                ++i;
            std::size_t begin = i, end = i;
            // A '>' inside quotes does not end the tag. A quote left open runs to the end of the
            // page.
            if (i < size && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i];
                const std::size_t close = text.find(quote, i + 1);
                begin = i + 1;
                end = close == std::string_view::npos ? size : close;
                i = close == std::string_view::npos ? size : close + 1;
            } else {
                while (i < size && !IsSpace(text[i]) && text[i] != '>')
                    ++i;
                end = i;
            }
            if (attribute == "colspan")
                span = Span(text.substr(begin, end - begin));
        }
        ++i; // past '>'
        if (closing)
            check.Close(name);
        else {
            // The name is copied in, since the lines below still need it.
            check.Open(name, span);
            if (selfClosing && !IsVoid(name))
                check.Close(name);
        }
    }
    if (check.ok)
        check.Finish();
    return check.ok;
}
