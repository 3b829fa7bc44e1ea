"""Turns the sources under assets/ into what the game loads."""
