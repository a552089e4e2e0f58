/*
 * Evaluates arithmetic text in two stages. Translator parses the text by recursive descent and
 * rewrites it as fully parenthesised muParser syntax. "\" and Mod become calls to the registered
 * vbidiv and vbmod, Int and Fix become vbint and vbfix, and Sqr becomes sqrt. EvalExpression runs
 * the rewritten text on a per-thread muParser instance. Translation failure, a parser exception or
 * a non-finite result each give 0 with ok left false.
 */
#include "pages/expression_eval.h"

#include "base/number_helpers.h"

#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Returned by vbIntDiv and vbMod for a zero divisor or an operand out of range; muParser carries
// it to the result, where EvalExpression's finiteness check rejects the whole expression.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Bounds the recursion through signs and parentheses: the 201st nested "(" or sign makes
// translation fail.
constexpr int kMaxDepth = 200;

// Operands of "\" and Mod become Longs as in the script engine; out of range is no value.
bool toLong(double v, double& out)
{
    // Halves go to even, so 2.5 becomes 2 and 3.5 becomes 4; the result must then fit a signed
    // 32-bit Long.
    const double r = numbers::BankersRound(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0) return false;
    out = r;
    return true;
}

double vbIntDiv(double a, double b)
{
    double x = 0, y = 0;
    if (!toLong(a, x) || !toLong(b, y) || y == 0) return kNaN;
    return std::trunc(x / y);
}

double vbMod(double a, double b)
{
    double x = 0, y = 0;
    if (!toLong(a, x) || !toLong(b, y) || y == 0) return kNaN;
    // fmod takes the dividend's sign: -7 Mod 2 is -1, and 7 Mod -2 is 1.
    return std::fmod(x, y);
}

// Int floors and Fix truncates: Int(-2.5) is -3, Fix(-2.5) is -2.
double vbInt(double v) { return std::floor(v); }
double vbFix(double v) { return std::trunc(v); }

// Rewrites the expression fully parenthesised in the evaluator's own syntax, so that
// only this grammar decides precedence and associativity.
class Translator {
public:
    // Only a reference to s is kept, so the string must outlive the Translator.
    explicit Translator(const QString& s) : s_(s) {}

    // Primes the first token, then parses one whole expression; it succeeds only without error and
    // with all input consumed, so "1 2" fails on the leftover Number.
    bool run(std::string& out)
    {
        advance();
        out = addSub();
        return ok_ && kind_ == Kind::End;
    }

private:
    enum class Kind { Number, Name, Op, LParen, RParen, End, Bad };

    // Skips spaces and tabs, then classifies one token. Only ASCII digits and letters are taken.
    // Names are lowercased, so "MOD" and "Abs" match. "mod" alone becomes an operator, and any
    // other character is Bad, which primary rejects.
    void advance()
    {
        while (pos_ < s_.size() && (s_[pos_] == QLatin1Char(' ') || s_[pos_] == QLatin1Char('\t'))) ++pos_;
        text_.clear();
        if (pos_ >= s_.size()) { kind_ = Kind::End; return; }
        const QChar c = s_[pos_];
        if (c.isDigit() && c.unicode() < 128) { number(); return; }
        // A leading dot starts a number only when a digit follows, as in ".5".
        if (c == QLatin1Char('.') && pos_ + 1 < s_.size() && s_[pos_ + 1].isDigit()) { number(); return; }
        if ((c.isLetter() || c == QLatin1Char('_')) && c.unicode() < 128) {
            const qsizetype start = pos_;
            while (pos_ < s_.size() && s_[pos_].unicode() < 128 && (s_[pos_].isLetterOrNumber() || s_[pos_] == QLatin1Char('_'))) ++pos_;
            text_ = s_.mid(start, pos_ - start).toLower();
            kind_ = text_ == QLatin1String("mod") ? Kind::Op : Kind::Name;
            return;
        }
        ++pos_;
        text_ = c;
        if (c == QLatin1Char('(')) kind_ = Kind::LParen;
        else if (c == QLatin1Char(')')) kind_ = Kind::RParen;
        else if (QStringLiteral("+-*/\\^").contains(c)) kind_ = Kind::Op;
        else kind_ = Kind::Bad;
    }

    // Reads digits, an optional fraction and an exponent only when digits follow its optional
    // sign. In "2e", the "e" is left as a Name, which then fails. The value is reprinted with
    // %.17g, so "1." reaches muParser as "1" and the double round-trips.
    void number()
    {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_].isDigit() && s_[pos_].unicode() < 128) ++pos_;
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('.')) {
            ++pos_;
            while (pos_ < s_.size() && s_[pos_].isDigit() && s_[pos_].unicode() < 128) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('e') || s_[pos_] == QLatin1Char('E'))) {
            qsizetype p = pos_ + 1;
            if (p < s_.size() && (s_[p] == QLatin1Char('+') || s_[p] == QLatin1Char('-'))) ++p;
            if (p < s_.size() && s_[p].isDigit()) {
                pos_ = p;
                while (pos_ < s_.size() && s_[pos_].isDigit() && s_[pos_].unicode() < 128) ++pos_;
            }
        }
        bool good = false;
        const double v = s_.mid(start, pos_ - start).toDouble(&good);
        // "1e999" parses to infinity and fails the translation here.
        if (!good || !std::isfinite(v)) ok_ = false;
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        text_ = QString::fromLatin1(buf);
        kind_ = Kind::Number;
    }

    bool isOp(const char* op) const { return kind_ == Kind::Op && text_ == QLatin1String(op); }
    // Clears ok_ and returns a placeholder so the callers can finish building; every loop tests
    // ok_ and stops, and run reports the failure.
    std::string fail() { ok_ = false; return "0"; }

    // Lowest precedence, grouped from the left: "1-2-3" becomes "(((1)-(2))-(3))".
    std::string addSub()
    {
        std::string a = modulo();
        while (ok_ && (isOp("+") || isOp("-"))) {
            const std::string op = text_.toStdString();
            advance();
            a = "(" + a + op + modulo() + ")";
        }
        return a;
    }

    // Binds looser than "\": "7 mod 4\2" becomes vbmod((7),vbidiv((4),(2))).
    std::string modulo()
    {
        std::string a = intDiv();
        while (ok_ && isOp("mod")) {
            advance();
            a = "vbmod(" + a + "," + intDiv() + ")";
        }
        return a;
    }

    std::string intDiv()
    {
        std::string a = mulDiv();
        while (ok_ && isOp("\\")) {
            advance();
            a = "vbidiv(" + a + "," + mulDiv() + ")";
        }
        return a;
    }

    std::string mulDiv()
    {
        std::string a = unary();
        while (ok_ && (isOp("*") || isOp("/"))) {
            const std::string op = text_.toStdString();
            advance();
            a = "(" + a + op + unary() + ")";
        }
        return a;
    }

    // A sign binds looser than ^: -2^2 is -4.
    std::string unary()
    {
        if (isOp("-") || isOp("+")) {
            const bool minus = isOp("-");
            advance();
            if (++depth_ > kMaxDepth) return fail();
            const std::string v = unary();
            --depth_;
            return minus ? "(-" + v + ")" : v;
        }
        return power();
    }

    // ^ groups from the left: 2^3^2 is 64. Its right operand may carry a sign.
    std::string power()
    {
        std::string a = primary();
        while (ok_ && isOp("^")) {
            advance();
            a = "(" + a + "^" + signedPrimary() + ")";
        }
        return a;
    }

    std::string signedPrimary()
    {
        if (isOp("-") || isOp("+")) {
            const bool minus = isOp("-");
            advance();
            if (++depth_ > kMaxDepth) return fail();
            const std::string v = signedPrimary();
            --depth_;
            return minus ? "(-" + v + ")" : v;
        }
        return primary();
    }

    // A Name must be one of the four functions and be followed by "(", so "x" and "abs 3" fail.
    std::string primary()
    {
        if (!ok_) return "0";
        if (kind_ == Kind::Number) {
            // Appended rather than "(" + ... + ")": GCC 12 warns falsely (-Wrestrict) on that at -O3.
            std::string v(1, '(');
            v.append(text_.toStdString()).push_back(')');
            advance();
            return v;
        }
        if (kind_ == Kind::Name) {
            const std::string fn = function(text_);
            if (fn.empty()) return fail();
            advance();
            if (kind_ != Kind::LParen) return fail();
            return fn + parenthesised();
        }
        if (kind_ == Kind::LParen) return parenthesised();
        return fail();
    }

    // Consumes "(", parses a full expression one level deeper and requires ")"; "(1" fails at End.
    std::string parenthesised()
    {
        advance();
        if (++depth_ > kMaxDepth) return fail();
        const std::string inner = addSub();
        --depth_;
        if (!ok_ || kind_ != Kind::RParen) return fail();
        advance();
        return "(" + inner + ")";
    }

    // Names arrive lowercased; Abs and Sqr map to muParser's built-in abs and sqrt, and an empty
    // result means no such function.
    static std::string function(const QString& name)
    {
        if (name == QLatin1String("abs")) return "abs";
        if (name == QLatin1String("int")) return "vbint";
        if (name == QLatin1String("fix")) return "vbfix";
        if (name == QLatin1String("sqr")) return "sqrt";
        return {};
    }

    const QString& s_;
    qsizetype pos_ = 0;
    Kind kind_ = Kind::End;
    QString text_;
    bool ok_ = true;
    int depth_ = 0;
};

// Each thread builds its parser once, with the four functions registered; vbidiv and vbmod have
// muParser's optimisation flag off. Because the instance is per thread, concurrent callers never
// share SetExpr state.
mu::Parser& parser()
{
    static thread_local mu::Parser p = [] {
        mu::Parser q;
        q.DefineFun("vbidiv", vbIntDiv, false);
        q.DefineFun("vbmod", vbMod, false);
        q.DefineFun("vbint", vbInt);
        q.DefineFun("vbfix", vbFix);
        return q;
    }();
    return p;
}

} // namespace

double EvalExpression(const QString& expression, bool* ok)
{
    // Set first, so every early return below reports failure.
    if (ok) *ok = false;
    std::string translated;
    if (!Translator(expression).run(translated)) return 0;
    double v = 0;
    try {
        mu::Parser& p = parser();
        // Replaces whatever expression the shared per-thread parser held before.
        p.SetExpr(translated);
        v = p.Eval();
    } catch (const mu::Parser::exception_type&) {
        return 0;
    } catch (...) {
        return 0;
    }
    // Catches 1/0 (infinity) and the NaN of vbidiv and vbmod.
    if (!std::isfinite(v)) return 0;
    if (ok) *ok = true;
    // -0.0 compares equal to 0, so it comes back as +0.
    return v == 0 ? 0.0 : v; // no "-0"
}
