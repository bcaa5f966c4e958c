/*
 * Shows markup as rich text in which one known link can be followed. Each refresh asks for the
 * markup again, turns it into HTML piece by piece and sets it with the current colors and font.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/HelpFooter.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace zq {

namespace {

// Alternatives are tried in order, so in "\[a](b)" the backslash pair matches first, the bracket
// is shown alone and the rest forms no link. The last alternative also takes line breaks, which
// would otherwise be dropped.
QString htmlFromMarkup(const QString& markup, const QString& helpLink) {
    // An escaped character, a link, or any other character.
    static const QRegularExpression token(R"(\\([[:punct:]])|\[([^][\\]*)\]\(([^()]*)\)|.)",
                                          QRegularExpression::DotMatchesEverythingOption);
    QString html;
    for (const QRegularExpressionMatch& match : token.globalMatch(markup)) {
        // A link to any other address comes out as its whole source text, brackets included.
        if (match.hasCaptured(3) && match.captured(3) == helpLink)
            html +=
                QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                    .arg(helpLink.toHtmlEscaped(), qColor(Color::accent()).name(), match.captured(2).toHtmlEscaped());
        else
            html += match.captured(match.hasCaptured(1) ? 1 : 0).toHtmlEscaped();
    }
    return html;
}

} // namespace

HelpFooter::HelpFooter(std::string_view helpLink, std::function<std::string()> markup)
    : helpLink_(qString(helpLink)), markup_(std::move(markup)) {
    zqAccessibilityIdentifier(*this, "helpFooter");
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Opens the stored link, not the address that the signal carries.
    connect(this, &QLabel::linkActivated, this, [this] { QDesktopServices::openUrl(QUrl(helpLink_)); });
}

void HelpFooter::refresh() {
    setFont(qFont(Font::footnote(), *this));
    setText(QStringLiteral("<span style=\"color:%1; white-space:pre-wrap\">%2</span>")
                .arg(qColor(Color::secondary()).name(), htmlFromMarkup(qString(markup_()), helpLink_)));
}

} // namespace zq
