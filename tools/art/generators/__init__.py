"""Each module or package here with a `generate(out)` function is run by the bake; `out` is an `Output`."""
