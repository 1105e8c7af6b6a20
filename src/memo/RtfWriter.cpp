#include "memo/RtfWriter.h"

#include "base/TextEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace lumivar {

namespace {

// The font the memo starts with, also used for runs that name none.
constexpr const char* kDefaultFont = "Times New Roman";

std::string Hex(unsigned char c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\'%02x", unsigned(c));
    return buf;
}

// Decodes one UTF-8 character at `i`; a malformed byte is taken alone as
// Windows-1252, as the rest of the program reads such text.
std::uint32_t NextCodePoint(const std::string& s, std::size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t extra = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
    if (extra > 0 && i + extra < s.size()) {
        std::uint32_t cp = c & (0x3Fu >> extra);
        bool ok = true;
        for (std::size_t k = 1; k <= extra && ok; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3Fu);
        }
        if (ok) {
            i += extra + 1;
            return cp;
        }
    }
    ++i;
    if (c < 0x80)
        return c;
    const std::string u = Cp1252ToUtf8(std::string(1, char(c)));
    std::size_t j = 0;
    return NextCodePoint(u, j);
}

void AppendUnicode(std::string& out, std::uint32_t cp)
{
    // "\uN" takes a signed 16-bit number; "?" stands in for readers without Unicode.
    const auto unit = [&out](std::uint32_t u) { out += "\\u" + std::to_string(std::int16_t(std::uint16_t(u))) + "?"; };
    if (cp >= 0x10000) {
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
    } else {
        unit(cp);
    }
}

// Text of one run, escaped; no line breaks inside.
std::string Escaped(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodePoint(utf8, i);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += char(cp);
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp == 0x2028) {
            out += "\\line ";
        } else if (cp == 0xA0) {
            out += "\\~";
        } else if (cp < 0x20) {
            // Other control characters have no place in the text.
        } else if (cp < 0x80) {
            out += char(cp);
        } else {
            std::string one;
            AppendUtf8(one, char32_t(cp));
            const std::string cp1252 = Utf8ToCp1252(one);
            // A character the code page holds round-trips through it; "?" means it does not.
            if (cp1252.size() == 1 && cp1252 != "?" && static_cast<unsigned char>(cp1252[0]) >= 0x80 &&
                Cp1252ToUtf8(cp1252) == one)
                out += Hex(static_cast<unsigned char>(cp1252[0]));
            else
                AppendUnicode(out, cp);
        }
    }
    return out;
}

std::string Number(const char* word, int value)
{
    return std::string("\\") + word + std::to_string(value);
}

class Writer {
public:
    explicit Writer(const RtfText& text) : m_text(text) {}

    std::string Run()
    {
        Collect();
        std::string body;
        for (std::size_t p = 0; p < m_text.Paragraphs.size(); ++p)
            body += Paragraph(p, p + 1 == m_text.Paragraphs.size());

        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang2070\n{\\fonttbl";
        for (std::size_t f = 0; f < m_fonts.size(); ++f)
            out += "{\\f" + std::to_string(f) + "\\fnil\\fcharset0 " + Escaped(m_fonts[f]) + ";}";
        out += "}\n{\\colortbl ;";
        for (const std::uint32_t c : m_colours)
            out += Number("red", int(c >> 16 & 0xFF)) + Number("green", int(c >> 8 & 0xFF)) +
                   Number("blue", int(c & 0xFF)) + ";";
        out += "}\n";
        if (!m_lists.empty()) {
            out += "{\\*\\listtable";
            for (std::size_t l = 0; l < m_lists.size(); ++l) {
                const int id = int(l) + 1;
                const bool bullet = m_lists[l] == RtfListKind::Bullet;
                out += "{\\list\\listtemplateid" + std::to_string(id) + "\\listsimple{\\listlevel" +
                       (bullet ? "\\levelnfc23" : "\\levelnfc0") + "\\leveljc0\\levelstartat1\\levelfollow0" +
                       (bullet ? "{\\leveltext\\'01\\u8226?;}{\\levelnumbers;}"
                               : "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}") +
                       "\\fi-360\\li720}\\listid" + std::to_string(id) + "}";
            }
            out += "}\n{\\*\\listoverridetable";
            for (std::size_t l = 0; l < m_lists.size(); ++l)
                out += "{\\listoverride\\listid" + std::to_string(l + 1) + "\\listoverridecount0\\ls" +
                       std::to_string(l + 1) + "}";
            out += "}\n";
        }
        out += "\\viewkind4\\uc1\n" + body + "}\n";
        return out;
    }

private:
    // Fonts, colours and lists in order of first use.
    void Collect()
    {
        m_fonts.push_back(kDefaultFont);
        for (const RtfRun& r : m_text.Runs) {
            FontIndex(r.Format.FontName);
            if (r.Format.Colour)
                ColourIndex(*r.Format.Colour);
        }
        const RtfParagraphFormat* previous = nullptr;
        for (const RtfParagraph& p : m_text.Paragraphs) {
            const RtfParagraphFormat& f = p.Format;
            if (f.List == RtfListKind::None) {
                m_paragraphLists.push_back(0);
            } else if (f.ListId != 0) {
                const auto key = std::make_pair(f.ListId, f.List);
                auto it = m_listByKey.find(key);
                if (it == m_listByKey.end()) {
                    m_lists.push_back(f.List);
                    it = m_listByKey.emplace(key, int(m_lists.size())).first;
                }
                m_paragraphLists.push_back(it->second);
            } else if (previous && previous->List == f.List && previous->ListId == 0) {
                m_paragraphLists.push_back(m_paragraphLists.back());
            } else {
                m_lists.push_back(f.List);
                m_paragraphLists.push_back(int(m_lists.size()));
            }
            previous = &f;
        }
    }

    int FontIndex(const std::string& name)
    {
        const std::string& n = name.empty() ? m_fonts.front() : name;
        const auto it = std::find(m_fonts.begin(), m_fonts.end(), n);
        if (it != m_fonts.end())
            return int(it - m_fonts.begin());
        m_fonts.push_back(n);
        return int(m_fonts.size()) - 1;
    }

    int ColourIndex(std::uint32_t colour)
    {
        const auto it = std::find(m_colours.begin(), m_colours.end(), colour);
        if (it != m_colours.end())
            return int(it - m_colours.begin()) + 1;
        m_colours.push_back(colour);
        return int(m_colours.size());
    }

    std::string Paragraph(std::size_t index, bool last)
    {
        const RtfParagraph& p = m_text.Paragraphs[index];
        const RtfParagraphFormat& f = p.Format;
        std::string out = "\\pard";
        switch (f.Alignment) {
        case RtfAlignment::Left:
            out += "\\ql";
            break;
        case RtfAlignment::Centre:
            out += "\\qc";
            break;
        case RtfAlignment::Right:
            out += "\\qr";
            break;
        case RtfAlignment::Justify:
            out += "\\qj";
            break;
        }
        if (f.LeftIndent != 0)
            out += Number("li", f.LeftIndent);
        if (f.RightIndent != 0)
            out += Number("ri", f.RightIndent);
        if (f.FirstIndent != 0)
            out += Number("fi", f.FirstIndent);
        const int list = m_paragraphLists[index];
        if (list != 0) {
            out += Number("ls", list) + "\\ilvl0 {\\listtext\\pard\\plain ";
            if (m_lists[std::size_t(list) - 1] == RtfListKind::Bullet) {
                out += "\\u8226?";
            } else {
                int n = 1; // the paragraph's number within its list
                for (std::size_t q = 0; q < index; ++q)
                    n += m_paragraphLists[q] == list ? 1 : 0;
                out += std::to_string(n) + ".";
            }
            out += "\\tab}";
        } else {
            out += ' ';
        }
        const std::size_t end = p.Start + p.Length;
        bool any = false;
        for (const RtfRun& r : m_text.Runs) {
            const std::size_t a = std::max(r.Start, p.Start);
            const std::size_t b = std::min(r.Start + r.Length, end);
            if (a >= b)
                continue;
            out += "{" + Character(r.Format) + " " + Escaped(m_text.Text.substr(a, b - a)) + "}";
            any = true;
        }
        // An empty paragraph keeps the size of the text it stands between.
        if (!any && !m_text.Runs.empty())
            out += "{" + Character(RunAt(p.Start).Format) + " }";
        out += last ? "\n" : "\\par\n";
        return out;
    }

    const RtfRun& RunAt(std::size_t offset) const
    {
        for (const RtfRun& r : m_text.Runs)
            if (offset < r.Start + r.Length)
                return r;
        return m_text.Runs.back();
    }

    std::string Character(const RtfCharFormat& c)
    {
        std::string out = Number("f", FontIndex(c.FontName)) + Number("fs", c.HalfPoints);
        if (c.Bold)
            out += "\\b";
        if (c.Italic)
            out += "\\i";
        if (c.Underline)
            out += "\\ul";
        if (c.Colour)
            out += Number("cf", ColourIndex(*c.Colour));
        return out;
    }

    const RtfText& m_text;
    std::vector<std::string> m_fonts;
    std::vector<std::uint32_t> m_colours;
    std::vector<RtfListKind> m_lists; // list n is m_lists[n - 1]
    std::map<std::pair<int, RtfListKind>, int> m_listByKey;
    std::vector<int> m_paragraphLists; // list number of each paragraph, 0 for none
};

} // namespace

std::string WriteRtf(const RtfText& text)
{
    return Writer(text).Run();
}

} // namespace lumivar
