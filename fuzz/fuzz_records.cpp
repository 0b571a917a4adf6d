// Feeds arbitrary bytes to the readers of the small records that game files are made of, at
// both integer widths, and checks that what was read writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/binary_file.h"
#include "engine/build_rule.h"
#include "engine/card.h"
#include "engine/deal_rules.h"
#include "engine/deck.h"
#include "engine/discard_rules.h"

namespace {

// Compares the bytes of two writes rather than the records themselves, so RECORD needs only Write
// and value initialisation, and a field that Write leaves out goes unchecked.
template <class RECORD, class READ>
void RoundTrip(const RECORD &record, READ read)
{
    BINARY_FILE out;
    record.Write(out);
    SIZED_INT_BINARY_FILE in;
    in.OpenBytes(out.Written());
    RECORD again{};
    read(again, in);
    BINARY_FILE out2;
    again.Write(out2);
    if (out.Written() != out2.Written())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the format and the rest is the record data. Odd gives 2-byte integers
    // with versions 3 to 13, even gives 4-byte integers with 14 to 23: 23 gives width 2, version
    // 3, and 18 gives width 4, version 23.
    const int width = (data[0] & 1) ? 2 : 4;
    const int version = width == 2 ? 3 + (data[0] >> 1) % 11 : 14 + (data[0] >> 1) % 10;
    SIZED_INT_BINARY_FILE in;
    in.OpenBytes(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
    in.intSize = width;

    // Input may run out mid-pass; the remaining readers are still called then.
    while (in.Remaining() > 0 && !in.Damaged()) {
        CARD card = BLANK_CARD;
        card.Read(in);
        card.Describe(true);
        card.Describe(false);

        DECK deck{true, 1, 4};
        deck.Read(in);
        CARD_LIST cards;
        // Over 520 cards, ten packs of 52, the list stays empty and the deal below runs on no
        // cards.
        if (deck.CardCount() <= 520)
            deck.BuildShuffled(cards);

        BUILD_RANKSUIT rule;
        rule.Read(in);
        rule.Describe();
        rule.Matches(card, card);

        DEAL_LIST deals;
        deals.Read(in, version);
        for (const DEAL_OBJECT &d : deals.items)
            d.Describe();
        CARD_LIST pile;
        deals.Deal(cards, pile);

        DISCARD_RULE_LIST discards;
        discards.Read(in, version);
        for (const DISCARD_RULE &d : discards.items) {
            d.Describe();
            d.Matches(pile);
        }

        std::string s;
        in.ReadString(s);

        RoundTrip(rule, [](BUILD_RANKSUIT &r, SIZED_INT_BINARY_FILE &f) { r.Read(f); });
        // Write takes no version, so rereading uses 23, whichever version the input had.
        RoundTrip(deals, [](DEAL_LIST &r, SIZED_INT_BINARY_FILE &f) { r.Read(f, 23); });
        RoundTrip(discards, [](DISCARD_RULE_LIST &r, SIZED_INT_BINARY_FILE &f) { r.Read(f, 23); });
    }
    return 0;
}
