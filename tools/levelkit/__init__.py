"""Reads the level files of assets/levels/ and turns them into rows of the two level tables (docs/levels.md)."""
