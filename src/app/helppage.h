#pragma once
// What a help page may hold before the viewer refuses to lay it out. The text layout handles
// deep nesting by recursion and some structures in time that grows much faster than the page
// (each level of nested tables doubles the work; a long list or deep nesting costs the square
// of its size), so a hostile or broken page could crash the program or freeze it. Real help
// pages stay far inside these bounds.

#include <QByteArrayView>

struct HELP_PAGE_LIMITS {
    qsizetype maxSize = 1024 * 1024; // bytes of the page
    int maxNesting = 500;            // elements open at once
    int maxTableNesting = 8;         // tables inside tables
    int maxListItems = 2000;         // items of one list
    long long maxTableCells = 10000; // the grid cells of every table together
};

// Whether the page (HTML, as read from its file) stays within the limits. The markup is read
// the way a forgiving HTML reader builds its tree (unclosed paragraphs, items and cells end
// where the next one starts), so the counts never fall short of what the layout will meet.
bool HelpPageWithinLimits(QByteArrayView html, const HELP_PAGE_LIMITS &limits = HELP_PAGE_LIMITS());
