#pragma once
// Topic page generators: each turns a topic code into a page; a code it does not
// handle (its own group code included) gives "".
#include <QString>

#include "window/page_context.h"

QString FourNumberChainsPage(const PageContext& ctx, long code);     // four-number chains
QString PrimeFactorisationPage(const PageContext& ctx, long code); // prime factorisation: the lesson and the drills
QString BankInterestPage(const PageContext& ctx, long code);         // bank interest
QString SquaresAndCubesPage(const PageContext& ctx, long code);       // squares and cubes
QString ClockIntervalsPage(const PageContext& ctx, long code);            // clock intervals
QString TimeArithmeticPage(const PageContext& ctx, long code);   // hours-and-minutes arithmetic
QString MoneyPage(const PageContext& ctx, long code);        // money
QString UnitConversionPage(const PageContext& ctx, long code);        // unit conversion
QString ReverseMultiplicationPage(const PageContext& ctx, long code);           // reverse multiplication from the rhyme
QString NumberReadingPage(const PageContext& ctx, long code);           // reading numbers
QString NumberWritingPage(const PageContext& ctx, long code);          // writing numbers
QString NumberOrderingPage(const PageContext& ctx, long code);           // ordering numbers
QString ComplementsPage(const PageContext& ctx, long code);        // complements
QString FigureMeasuresPage(const PageContext& ctx, long code);           // figure measures
QString AveragesPage(const PageContext& ctx, long code);   // averages
QString ProportionsPage(const PageContext& ctx, long code);         // proportions
QString LinearEquationsPage(const PageContext& ctx, long code);    // linear equations
QString ClockReadingPage(const PageContext& ctx, long code);       // clock pictures
QString SecondsToMinutesPage(const PageContext& ctx, long code);       // seconds to minutes
