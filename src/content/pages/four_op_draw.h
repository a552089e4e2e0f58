#pragma once
// What the four-operation pages draw from, and the record of the pairs already on a page.
#include <QString>
#include <functional>
#include <set>
#include <utility>

class RandomSource;

// One draw Int(r * k) + c. Pages draw from the program's random source; tests can
// hand in a script of values instead.
using DrawFn = std::function<long long(long long k, long long c)>;
DrawFn DrawFrom(RandomSource& rnd);

// The operand pairs placed on one page.
class ExerciseHistory {
public:
    bool contains(long long a, long long b) const { return pairs_.count({a, b}) != 0; }
    void add(long long a, long long b) { pairs_.insert({a, b}); }

private:
    std::set<std::pair<long long, long long>> pairs_;
};
