"""Finds the sources of the art and turns them into files the game loads."""
