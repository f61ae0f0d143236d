#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// Shows a figure beside its benchmark, and fails the run when its last value is above `limit`.
void Budget(benchmark::State& state, const std::string& name, double value, double limit);
// Prints every figure against its limit. False when one is over.
bool ReportBudgets();

double MillisecondsOf(const std::function<void()>& work);
double Median(std::vector<double> values);
