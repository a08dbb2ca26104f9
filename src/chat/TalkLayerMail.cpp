/*
 * Opens a mail in a viewer above the chat and, at its first reading, reveals it row by row.
 * itemsOf flattens the mail's exchanges into a list, whose length fixes the height of the column
 * that addMailCard makes; mailBtnCallback then fills that column with one row per item. revealMail
 * works on the finished rows, so it has to run after the loop.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "chat/MailFacts.h"
#include "chat/Narrowing.h"
#include "chat/TalkLayer.h"
#include "shell/Pictures.h"

namespace tessaroune {
namespace {

namespace act = engine::act;

constexpr float itemPitch = 140;
constexpr float firstItemDrop = 75;
constexpr float itemTextSize = 22;
constexpr Size probeBox{333, 98};

/// From this item on, each that appears scrolls the column by one.
constexpr int firstScrollingItem = 3;

struct MailItem {
    bool isReply;
    std::string text;
};

std::vector<MailItem> itemsOf(const messageManager& manager, Route route, int mail, const MailFacts& facts) {
    const int firstSlot = firstMailSlot(route, mail);
    std::vector<MailItem> items;
    for (int exchange = 0; exchange < facts.exchanges; ++exchange) {
        items.push_back({false, manager.getMQ(firstSlot + exchange)});
        // A left-out reply still uses up its slot, since lines and replies share one index. Three
        // exchanges without the first and the closing reply give line, line, reply, line: 4 items.
        if (exchange == 0 && skipsFirstReply(route, manager.characterIndex)) continue;
        if (exchange == facts.exchanges - 1 && !facts.endsWithReply) continue;
        items.push_back({true, manager.getMA(firstSlot + exchange)});
    }
    return items;
}

/// A frame with its text. `outerEdge` stays in place when the frame is narrowed.
void addFramedText(Node& row, const MailItem& item, Point outerEdge, int bytesPerLine) {
    const auto frame = add(row, sprite(item.isReply ? "mail/frame_mail_re.png" : "mail/frame_mail.png"),
                           {.at = outerEdge, .anchor = item.isReply ? anchor::right : anchor::left});
    const auto text = label(item.text, itemTextSize, black, {frame->width() - 50, frame->height() - 20});
    text->setVerticalAlignment(engine::VAlign::center);
    narrowToFit(*frame, *text, bytesPerLine);
    // The text box is 50 narrower than the frame, so 25 is left at each side. The place is taken
    // after narrowing, when the frame's left edge is final.
    add(row, text, {.at = leftOf(*frame, -25), .anchor = anchor::left});
}

engine::Action after(int seconds, engine::Action action) {
    return act::sequence({act::delay(static_cast<float>(seconds)), std::move(action)});
}

}  // namespace

void TalkLayer::mailBtnCallback(int mail) {
    const MailFacts facts(*manager, mail);
    const auto items = itemsOf(*manager, game.route(), mail, facts);
    const auto viewer = add(*rootNode, group(), {.z = z::overlay});
    mailNode = viewer;
    const auto column = addMailCard(*viewer, facts.senderCode, itemPitch * static_cast<float>(items.size()));

    const int bytesPerLine = measureBytesPerLine(itemTextSize, probeBox);
    // Rows are placed by their middle, from the top down. An inner height of 560 puts four items
    // at 485, 345, 205 and 65.
    for (float y = std::trunc(column->innerSize().height - firstItemDrop); const MailItem& item : items) {
        const auto row = add(*column, group(), {.at = {0, y}, .z = z::item});
        if (item.isReply) {
            addFramedText(*row, item, {column->width() - 30, 0}, bytesPerLine);
        } else {
            const auto icon =
                add(*row, button(pictures::mailIcon(facts.senderCode), [this] { iconBtnCallback(); }),
                    {.at = {10, 0}, .anchor = anchor::left});
            addFramedText(*row, item, rightOf(*icon, 10), bytesPerLine);
        }
        y -= itemPitch;
    }
    // Asked before mailRead() is called, so the choice rests on how the mail stood when it was
    // opened.
    if (!manager->stored().mailReaded(mail).load()) revealMail(*column);

    // Runs at once, without waiting for the reveal to finish.
    manager->mailRead();
    saveReminder(usualSeparator);
}

/// Returns the card's empty column.
std::shared_ptr<engine::ScrollView> TalkLayer::addMailCard(Node& viewer, const std::string& senderCode,
                                                           float columnHeight) {
    addBlackout(viewer, coverBtnCallback);
    const auto card = sprite("mail/prpfile_frame_01.png");
    const auto header = sprite(pictures::mailHeader(senderCode));
    add(viewer, card,
        {.at = screenCenter() + Point{0, 100},
         .scale = Point{scaleToWidth(*card, header->width()), 1},
         .z = z::overlay});
    add(viewer, header, {.at = above(*card), .anchor = anchor::top, .z = z::overlay});

    const auto close =
        add(viewer, button("mail/mail_close.png", [this] { closeBtnCallback(CloseTarget::mail); }),
            {.at = {rightOf(*header, -30).x, above(*header, -30).y}, .z = z::overlay});
    close->setColor(black);
    mailCloseButton = close;

    auto column =
        add(viewer, scrollView({boxOf(*card).width, card->height() - header->height()}, columnHeight),
            {.at = below(*card), .z = z::item});
    mailScrollView = column;
    return column;
}

/// Shows one row a second. Until the last, the mail can be neither scrolled nor closed.
void TalkLayer::revealMail(engine::ScrollView& column) {
    column.setTouchEnabled(false);
    mailCloseButton.lock()->setVisible(false);

    // Relies on the column holding nothing but the rows, in the order they were added: the index
    // is also the second at which a row appears.
    const auto& rows = column.content().children();
    const auto count = static_cast<int>(rows.size());
    for (int index = 0; index < count; ++index) {
        for (const auto& part : rows[index]->children()) {
            part->setOpacity(transparent);
            // A fade of no length shows the part at a stroke; the first row has no delay either.
            part->runAction(after(index, act::fadeIn(0)));
        }
        // Five rows scroll at 3 and 4 seconds, and the mail is released at 4. These actions run on
        // the layer and not on the viewer, so they can outlast it.
        if (index >= firstScrollingItem) runAction(after(index, act::call([this] { slipSView(); })));
    }
    runAction(after(count - 1, act::call([this] { readedMail(); })));
}

void TalkLayer::readedMail() {
    // The viewer may be gone when the delayed call arrives, so each pointer is locked and tested
    // first.
    if (const auto column = mailScrollView.lock()) column->setTouchEnabled(true);
    if (const auto close = mailCloseButton.lock()) close->setVisible(true);
}

void TalkLayer::slipSView() {
    if (const auto column = mailScrollView.lock()) column->setOffset(column->offset() + itemPitch);
}

}  // namespace tessaroune
