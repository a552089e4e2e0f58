#pragma once
// Texts a child (or a cat on the keyboard) might type: empty, huge, control characters,
// broken surrogates, emoji, right-to-left runs, numbers at the integer limits, markup.
#include <QString>
#include <random>

// One odd text drawn from a fixed table or made up of random pieces.
QString OddText(std::mt19937_64& rng);
