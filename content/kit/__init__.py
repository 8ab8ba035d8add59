"""Skarnvale's content kit: modelling, rigging, posing, painting, sound and scene writing.

Content files describe things; the numbers behind them live here.
"""
