"""Puts the content folder on the path, so tests import the kit and content as the bake does."""

import os
import sys

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
sys.path.insert(0, os.path.abspath(CONTENT))
