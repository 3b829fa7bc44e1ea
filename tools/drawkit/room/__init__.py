"""Draws rooms in a 2:1 corner view. docs/rooms.md shows how; by convention `d` is a Drawing and `s` a Sheet."""
