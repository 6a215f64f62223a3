# Runs Debian's Orca as it is, with its --debug-file written line by line, so that a test reads each utterance as it comes.
import builtins
import runpy
import sys

plain_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if isinstance(file, str) and file.endswith(".debug") and "w" in mode and not args and "buffering" not in kwargs:
        return plain_open(file, mode, 1, **kwargs)
    return plain_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
