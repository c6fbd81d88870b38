#!/usr/bin/python3
"""Runs Orca, writing each thing it says to a file as it says it.

usage: orca_speech.py SPEECH_FILE [ORCA_OPTION...]

Orca logs every utterance as "SPEECH OUTPUT: '...'" to its logger named "speech", speech server or
not; its own --debug-file is written in 8 KiB blocks, too late to wait on. Each line here is the
monotonic clock in seconds, a blank, and the utterance as Orca logs it, flushed at once.

Orca refuses to start beside another Orca of the same user and names its process "orca"; the test's
Orca has a desktop of its own, so neither check is wanted here: a player's Orca is left alone, and
this one cannot be ended by a name meant for theirs.
"""
import importlib.machinery
import importlib.util
import logging
import sys
import time


class FlushedLines(logging.Handler):
    def __init__(self, path):
        super().__init__()
        self.out = open(path, "w", encoding="utf-8", buffering=1)

    def emit(self, record):
        self.out.write("%.3f %s\n" % (time.monotonic(), record.getMessage().replace("\n", " ")))
        self.out.flush()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    logging.getLogger("speech").addHandler(FlushedLines(sys.argv[1]))
    loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
    launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(launcher)
    launcher.otherOrcas = lambda: []
    launcher.setProcessName = lambda name: None
    sys.argv = ["orca"] + sys.argv[2:]
    sys.exit(launcher.main())


if __name__ == "__main__":
    main()
