#include <cmath>
#include <utility>
#include <vector>

#include "chat/MailFacts.h"
#include "chat/Narrowing.h"
#include "chat/TalkLayer.h"
#include "shell/Game.h"
#include "shell/Pictures.h"

namespace tessaroune {
namespace {

namespace act = engine::act;

constexpr float itemPitch = 140;
constexpr float itemTextSize = 22;

/// From this item on, each that appears scrolls the column by one.
constexpr int firstScrollingItem = 3;

struct MailItem {
    bool isReply;
    std::string text;
};

std::vector<MailItem> itemsOf(const messageManager& manager, int mail, const MailFacts& facts) {
    const Route route = Game::getInstance().route();
    const int firstSlot = firstMailSlot(route, mail);
    std::vector<MailItem> items;
    for (int exchange = 0; exchange < facts.exchanges; ++exchange) {
        items.push_back({false, manager.getMQ(firstSlot + exchange)});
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
    add(row, text, {.at = leftOf(*frame, -25), .anchor = anchor::left});
}

engine::Action after(int seconds, engine::Action action) {
    return act::sequence({act::delay(static_cast<float>(seconds)), std::move(action)});
}

void revealAfter(int seconds, const Node& row) {
    for (const auto& part : row.children()) {
        part->setOpacity(transparent);
        part->runAction(after(seconds, act::fadeIn(0)));
    }
}

}  // namespace

void TalkLayer::mailBtnCallback(int mail) {
    const MailFacts facts(*manager, mail);
    const auto items = itemsOf(*manager, mail, facts);
    const auto count = static_cast<int>(items.size());
    const bool unread = !manager->stored().mailReaded(mail).load();

    const auto viewer = add(*rootNode, group(), {.z = z::overlay});
    mailNode = viewer;
    const Rect area = addMailCard(*viewer, facts.senderCode, unread);
    const auto column =
        add(*viewer, scrollView({area.width, area.height}, itemPitch * static_cast<float>(count)),
            {.at = {area.center().x, area.y}, .z = z::item});
    column->setTouchEnabled(!unread);
    mailScrollView = column;

    const int bytesPerLine = measureBytesPerLine(itemTextSize, {333, 98});
    for (int index = 0; index < count; ++index) {
        const float y = std::trunc(column->innerSize().height - 75 - itemPitch * static_cast<float>(index));
        const auto row = add(*column, group(), {.at = {0, y}, .z = z::item});
        if (items[index].isReply) {
            addFramedText(*row, items[index], {area.width - 30, 0}, bytesPerLine);
        } else {
            const auto icon =
                add(*row, button(pictures::mailIcon(facts.senderCode), [this] { iconBtnCallback(); }),
                    {.at = {10, 0}, .anchor = anchor::left});
            addFramedText(*row, items[index], rightOf(*icon, 10), bytesPerLine);
        }

        if (!unread) continue;
        revealAfter(index, *row);
        if (index == count - 1) runAction(after(index, act::call([this] { readedMail(); })));
        if (index >= firstScrollingItem) runAction(after(index, act::call([this] { slipSView(); })));
    }

    manager->mailRead();
    saveReminder(" : ");
}

/// Returns the area of the card below its header.
Rect TalkLayer::addMailCard(Node& viewer, const std::string& senderCode, bool unread) {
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
            {.at = {rightOf(*header, -30).x, above(*header, -30).y}, .hidden = unread, .z = z::overlay});
    close->setColor(black);
    mailCloseButton = close;

    Rect area = boxOf(*card);
    area.height -= header->height();
    return area;
}

void TalkLayer::readedMail() {
    if (const auto column = mailScrollView.lock()) column->setTouchEnabled(true);
    if (const auto close = mailCloseButton.lock()) close->setVisible(true);
}

void TalkLayer::slipSView() {
    if (const auto column = mailScrollView.lock()) column->setOffset(column->offset() + itemPitch);
}

}  // namespace tessaroune
