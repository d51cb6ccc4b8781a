// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shared/HelpText.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>

namespace tk {
namespace {

// Turns a help topic's HTML into blocks of styled runs in one pass. Read splits it into comments,
// tags, character references and single bytes; Tag opens and ends blocks and updates the current
// styles, and Text adds to the open block in those styles. The styles are kept apart from the
// block, so they last until their closing tag even across blocks. HelpBlocks takes a new reader
// for each text, as Read does not reset them.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

std::string Lower(std::string text) {
    // The cast is needed because std::tolower is undefined for negative values, which UTF-8 bytes
    // can be as plain char.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Utf8(std::uint32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += char(code);
    } else if (code < 0x800) {
        bytes += char(0xC0 | (code >> 6));
        bytes += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // For example 8230, which is 0x2026, becomes the bytes E2 80 A6.
        bytes += char(0xE0 | (code >> 12));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    } else {
        bytes += char(0xF0 | (code >> 18));
        bytes += char(0x80 | ((code >> 12) & 0x3F));
        bytes += char(0x80 | ((code >> 6) & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    }
    return bytes;
}

std::uint32_t DigitValue(unsigned char digit) {
    // The caller has already checked the digit; 'b' gives 1 + 10 = 11.
    return std::uint32_t(std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10);
}

// The character a reference such as "amp" or "#8230" stands for; none for one we do not know.
std::optional<std::string> Referenced(const std::string& name) {
    if (name == "amp")
        return "&";
    if (name == "lt")
        return "<";
    if (name == "gt")
        return ">";
    if (name == "quot")
        return "\"";
    if (name == "nbsp")
        return Utf8(0xA0);
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits = name.substr(hex ? 2 : 1);
    // Six digits at most keep the number well inside 32 bits, even in hexadecimal.
    if (digits.empty() || digits.size() > 6)
        return std::nullopt;
    std::uint32_t code = 0;
    for (const char c : digits) {
        const auto digit = static_cast<unsigned char>(c);
        if (hex ? !std::isxdigit(digit) : !std::isdigit(digit))
            return std::nullopt;
        // "#x41" gives 4, then 4 * 16 + 1 = 65, the letter A.
        code = code * (hex ? 16 : 10) + DigitValue(digit);
    }
    return code > 0 && code <= 0x10FFFF ? std::optional(Utf8(code)) : std::nullopt;
}

// The value of an attribute in a tag's text, such as href in `a href="#x"`.
std::string Attribute(const std::string& tag, const std::string& name) {
    // Only the search uses the lowered copy; the value is cut from the tag itself to keep its
    // case. Positions agree because Lower keeps the length.
    const std::string lowered = Lower(tag);
    const auto at = lowered.find(name + "=\"");
    if (at == std::string::npos)
        return {};
    // The 2 skips the equals sign and the quote: in `a href="#x"` the name is at 2, so the value
    // starts at 2 + 4 + 2 = 8.
    const auto value = at + name.size() + 2;
    const auto end = tag.find('"', value);
    return tag.substr(value, end == std::string::npos ? std::string::npos : end - value);
}

bool SameStyle(const HelpRun& a, const HelpRun& b) {
    return a.bold == b.bold && a.code == b.code && a.link == b.link;
}

// Text in which a space looks like one: neither a link nor code.
bool Plain(const HelpRun& run) {
    return !run.code && run.link.empty();
}

// Reads the HTML from start to end, keeping the styles that enclose the text it meets.
class BlockReader {
public:
    std::vector<HelpBlock> Read(const std::string& html) {
        for (std::size_t at = 0; at < html.size();) {
            // Comments are tested before tags, since they begin with the same character and may
            // contain '>'. One that is never closed takes the rest of the text.
            if (html.compare(at, 4, "<!--") == 0) {
                const auto end = html.find("-->", at);
                at = end == std::string::npos ? html.size() : end + 3;
            } else if (html[at] == '<') {
                const auto end = html.find('>', at);
                Tag(html.substr(at + 1, (end == std::string::npos ? html.size() : end) - at - 1));
                at = end == std::string::npos ? html.size() : end + 1;
            } else if (html[at] == '&') {
                // An ampersand that starts no known reference is plain text. In "a & b;" the name
                // " b" is unknown, so only the "&" is added and reading goes on right after it.
                const auto end = html.find(';', at);
                const auto character =
                    end == std::string::npos ? std::nullopt : Referenced(html.substr(at + 1, end - at - 1));
                Text(character.value_or("&"));
                at = character ? end + 1 : at + 1;
            } else {
                // The bytes of one UTF-8 character arrive singly and join again in Append, as no
                // style changes between them.
                Text(std::string(1, html[at]));
                ++at;
            }
        }
        // A last block without a closing tag still counts.
        EndBlock();
        return std::move(blocks_);
    }

private:
    void Tag(const std::string& tag) {
        const bool closing = !tag.empty() && tag[0] == '/';
        const std::string body = closing ? tag.substr(1) : tag;
        const std::string name = Lower(body.substr(0, body.find_first_of(" \t\r\n/")));
        if (name == "h2" || name == "h3" || name == "p" || name == "li") {
            // An opening tag ends the block before it as well, so a <p> or <li> need not be
            // closed.
            EndBlock();
            if (!closing)
                StartBlock(name == "h2"   ? HelpBlock::Kind::Heading
                           : name == "h3" ? HelpBlock::Kind::Subheading
                           : name == "li" ? HelpBlock::Kind::ListEntry
                                          : HelpBlock::Kind::Paragraph);
        } else if (name == "ul" || name == "ol" || name == "div") {
            EndBlock();
        } else if (name == "b" || name == "strong") {
            // A count rather than a flag, so that in <b> within <strong> the text stays bold until
            // both are closed.
            bold_ += closing ? -1 : 1;
        } else if (name == "code") {
            code_ += closing ? -1 : 1;
        } else if (name == "a") {
            const std::string href = Attribute(tag, "href");
            // Only "#id" makes a link; a closing tag, another address or a bare "#" ends the
            // current one.
            link_ = !closing && href.size() > 1 && href[0] == '#' ? href.substr(1) : std::string();
        }
    }

    void StartBlock(HelpBlock::Kind kind) {
        block_ = HelpBlock{kind, {}};
        space_ = false;
    }

    void EndBlock() {
        // Blocks without text are dropped, such as those a <p></p> would make.
        if (block_ && !block_->runs.empty())
            blocks_.push_back(std::move(*block_));
        block_.reset();
    }

    // Spaces between words become one, none at the start or the end of a block. A space between two
    // styles goes with the plain text, never under a link nor in the wide letters of code.
    void Text(const std::string& text) {
        if (text.size() == 1 && IsSpace(text[0])) {
            // The space is only noted until more text follows, so one at the end of a block is
            // never written. A no-break space has two bytes in UTF-8, fails the size test above
            // and is kept as text.
            space_ = block_.has_value() && !block_->runs.empty();
            return;
        }
        // Text outside a block tag becomes a paragraph.
        if (!block_)
            StartBlock(HelpBlock::Kind::Paragraph);
        const HelpRun style{"", bold_ > 0, code_ > 0, link_};
        if (space_)
            AddSpaceBefore(style);
        space_ = false;
        Append(style, text);
    }

    void AddSpaceBefore(const HelpRun& next) {
        const HelpRun& last = block_->runs.back();
        // The space joins the last run if that is plain or the style stays the same, else the next
        // one if plain. Between a link and code it gets an unstyled run of its own. The holder is
        // a copy because Append may grow the vector that last refers into.
        const HelpRun holder = SameStyle(last, next) || Plain(last) ? last : Plain(next) ? next : HelpRun{};
        Append(holder, " ");
    }

    void Append(const HelpRun& style, const std::string& text) {
        std::vector<HelpRun>& runs = block_->runs;
        if (runs.empty() || !SameStyle(runs.back(), style))
            runs.push_back({"", style.bold, style.code, style.link});
        runs.back().text += text;
    }

    std::vector<HelpBlock> blocks_;
    std::optional<HelpBlock> block_;
    int bold_ = 0;
    int code_ = 0;
    std::string link_;
    bool space_ = false;
};

} // namespace

std::vector<HelpBlock> HelpBlocks(const std::string& html) {
    return BlockReader().Read(html);
}

} // namespace tk
