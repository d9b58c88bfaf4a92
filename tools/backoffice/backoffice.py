#!/usr/bin/python3
"""A sample back office for Vendora: publishes a wholesaler's files and serves them on loopback."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)

    publish = commands.add_parser("publish", help="generate the FTP tree and the web tree")
    publish.add_argument("folder", metavar="DIR", type=Path)

    serve = commands.add_parser("serve", help="serve a published folder over FTP and HTTP")
    serve.add_argument("folder", metavar="DIR", type=Path)
    serve.add_argument("--from", dest="published", type=Path, help="first copy this folder to DIR")
    serve.add_argument("--config-out", metavar="FILE", type=Path, help="write the app's overlay")
    serve.add_argument("--edition", metavar="FILE", type=Path, help="start the overlay with this")
    serve.add_argument("--ftp-port", type=int, default=0, help="default: a free one")
    serve.add_argument("--http-port", type=int, default=0, help="default: a free one")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    # Each command imports only its own libraries: every test waits for "serve" to start.
    if arguments.command == "publish":
        from publish import publish

        publish(arguments.folder)
    else:
        from serve import serve

        serve(arguments)


if __name__ == "__main__":
    main()
