#include "controls/item_pickers.h"

TItemComboBox::TItemComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void TItemComboBox::Clear()
{
    clear();
    // Drops the value kept for the former items, so an emptied drop-down reads -1.
    heldValue = -1;
    offset = 0;
}

void TItemComboBox::Add(const std::string &text)
{
    addItem(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void TItemComboBox::SetSelected(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

int TItemComboBox::Selected() const
{
    return currentIndex();
}

void TItemComboBox::ShowValue(int value, int newOffset)
{
    heldValue = value;
    offset = newOffset;
    // The sum is widened so that it cannot overflow; value 3 with offset 1 asks for item 4.
    const long long index = static_cast<long long>(value) + newOffset;
    setCurrentIndex(index >= 0 && index < count() ? static_cast<int>(index) : -1);
}

int TItemComboBox::Value() const
{
    const int index = currentIndex();
    return index >= 0 ? index - offset : heldValue;
}

TRuleListBox::TRuleListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A rule's line wider than the list goes on over more lines, never behind a scroll bar; the
    // rules take turns in shade, so that each one's lines are seen together.
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    setAlternatingRowColors(true);
}

void TRuleListBox::Clear()
{
    clear();
}

void TRuleListBox::Add(const std::string &text)
{
    // Its tip shows the rule on one line.
    auto *line = new QListWidgetItem(QString::fromLatin1(text.data(), qsizetype(text.size())));
    line->setToolTip(line->text());
    addItem(line);
}

void TRuleListBox::SetSelected(int index)
{
    clearSelection();
    if (index >= 0 && index < count())
        setCurrentRow(index);
    else
        setCurrentRow(-1);
}

int TRuleListBox::Selected() const
{
    // Asks for the selection and not the current row, since a row can be current without being
    // selected.
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.front());
}
