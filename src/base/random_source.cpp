#include "base/random_source.h"

RandomSource::RandomSource() : engine_(std::random_device{}()) {}
