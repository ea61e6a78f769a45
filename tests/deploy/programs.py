# Copyright 2026 The JXServerSide authors
# SPDX-License-Identifier: Apache-2.0
"""Runs the programs of a deployment on loopback: nats-server, the gateway and others."""

import json
import os
import pathlib
import re
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.error
import urllib.request

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEPLOY = ROOT / "deploy"
TIMEOUT_S = 60
PASSWORDS = {"gateway": "gateway-password", "drain": "drain-password", "setup": "setup-password"}
# Where Debian installs servers is not in the path of every user.
PATH = os.environ.get("PATH", "") + ":/usr/sbin:/sbin"


def program(name):
    """Returns the path of a program. Raises RuntimeError if it is not installed."""
    found = shutil.which(name, path=PATH)
    if found is None:
        raise RuntimeError(f"{name} is not installed (scripts/packages tests deploy)")
    return found


def text_of(name):
    return (DEPLOY / name).read_text(encoding="utf-8")


def replaced(text, changes):
    """Returns `text` with each old string replaced. Each must occur."""
    for old, new in changes.items():
        if old not in text:
            raise AssertionError(f"{old!r} is not in the file")
        text = text.replace(old, new)
    return text


class ReservedPort:
    """A port of 127.0.0.1 that no other program gets. A server may listen on it."""

    def __init__(self):
        self.socket = socket.socket()
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.socket.bind(("127.0.0.1", 0))
        self.number = self.socket.getsockname()[1]

    def close(self):
        self.socket.close()


class Running:
    """A program that runs in the background. It ends with the test."""

    def __init__(self, test, command, environment=None):
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True, env={**os.environ, **(environment or {})})
        self.output = ""
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self._read)
        self.reader.start()
        test.addCleanup(self.kill)

    def _read(self):
        for line in self.process.stdout:
            with self.changed:
                self.output += line
                self.changed.notify_all()

    def wait_for(self, pattern):
        """Returns the match of a regular expression in the output, once it is there."""
        with self.changed:
            if not self.changed.wait_for(lambda: re.search(pattern, self.output), TIMEOUT_S):
                raise AssertionError(f"no {pattern!r} in the output:\n{self.output}")
            return re.search(pattern, self.output)

    def kill(self):
        self.process.kill()
        self.process.wait(TIMEOUT_S)
        self.reader.join(TIMEOUT_S)
        self.process.stdout.close()

    def stop(self):
        """Returns the exit status after SIGTERM."""
        self.process.terminate()
        return self.process.wait(TIMEOUT_S)


class Gateway(Running):
    def __init__(self, test, command):
        super().__init__(test, command)
        self.url = self.wait_for(r"Events URL +(\S+)").group(1)
        self.admin_url = self.wait_for(r"Admin URL +(\S+)").group(1)

    def wait_until_ready(self):
        """Returns when the gateway is connected to the broker."""
        deadline = time.monotonic() + TIMEOUT_S
        while self.get("readyz")[0] != 200:
            if time.monotonic() > deadline:
                raise AssertionError("the gateway is not ready:\n" + self.output)

    def get(self, path):
        """Returns the status and the body of a page of the admin port."""
        try:
            with urllib.request.urlopen(self.admin_url + path, timeout=TIMEOUT_S) as response:
                return response.status, response.read().decode()
        except urllib.error.HTTPError as error:
            with error:
                return error.code, error.read().decode()


class Deployment:
    """Certificates, and three NATS servers with copies of deploy/nats.conf."""

    def __init__(self, test):
        self.test = test
        folder = tempfile.TemporaryDirectory()
        test.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)
        self.ports = {}
        subprocess.run([DEPLOY / "certificates", self.folder / "tls"], check=True)
        self.authority = str(self.folder / "tls/ca.pem")
        for name in ("nats-1", "nats-2", "nats-3"):
            for use in ("client", "route", "monitor"):
                self.ports[name, use] = self.port()

    def port(self):
        port = ReservedPort()
        self.test.addCleanup(port.close)
        return port.number

    def broker_configuration(self, name):
        """Writes the configuration of a node. Returns its path and its environment."""
        ports = {use: self.ports[name, use] for use in ("client", "route", "monitor")}
        routes = {f"{node}:6222": f"127.0.0.1:{self.ports[node, 'route']}"
                  for node in ("nats-1", "nats-2", "nats-3")}
        text = replaced(text_of("nats.conf"), {
            "0.0.0.0:4222": f"127.0.0.1:{ports['client']}",
            "0.0.0.0:6222": f"127.0.0.1:{ports['route']}",
            "127.0.0.1:8222": f"127.0.0.1:{ports['monitor']}",
            "/etc/nats/tls": str(self.folder / "tls"),
            "/var/lib/nats": str(self.folder / name),
            "100GB": "100MB", **routes})
        path = self.folder / f"{name}.conf"
        path.write_text(text, encoding="utf-8")
        environment = {f"NATS_{user.upper()}_PASSWORD": password
                       for user, password in PASSWORDS.items()}
        return path, {"NATS_NAME": name, **environment}

    def start_broker(self, name):
        path, environment = self.broker_configuration(name)
        broker = Running(self.test, [program("nats-server"), "-c", path], environment)
        broker.wait_for("Server is ready")
        return broker

    def start_brokers(self):
        """Starts the cluster. Returns {name: broker}."""
        return {name: self.start_broker(name) for name in ("nats-1", "nats-2", "nats-3")}

    def stored_by(self, name):
        """Returns the number of events that a broker has."""
        url = f"http://127.0.0.1:{self.ports[name, 'monitor']}/jsz?streams=true"
        with urllib.request.urlopen(url, timeout=TIMEOUT_S) as response:
            for account in json.load(response).get("account_details", []):
                for stream in account.get("stream_detail", []):
                    if stream["name"] == "EVENTS":
                        return stream["state"]["messages"]
        return 0

    def stored(self):
        """Returns the number of events in the stream: of the broker that has most of them."""
        return max(self.stored_by(name) for name in ("nats-1", "nats-2", "nats-3"))

    def urls(self, user):
        return [f"tls://{user}:{PASSWORDS[user]}@127.0.0.1:{self.ports[name, 'client']}"
                for name in ("nats-1", "nats-2", "nats-3")]

    def nats_options(self, user):
        options = ["--nats-ca", self.authority]
        for url in self.urls(user):
            options += ["--nats", url]
        return options

    def set_up(self, jx):
        return subprocess.run([jx, "gateway", "setup", *self.nats_options("setup")],
                              capture_output=True, text=True, timeout=TIMEOUT_S, check=False)

    def start_gateway(self, jx, *options):
        """Starts a gateway on plain HTTP."""
        return Gateway(self.test, [jx, "gateway", "--plain", "--port", "0", "--admin-port", "0",
                                   *self.nats_options("gateway"), *options])


def post(url, body, *options):
    """Sends an event with curl. Returns the response, with `status`, `protocol` and `headers`."""
    result = subprocess.run(
        [program("curl"), "--silent", "--show-error", "--max-time", str(TIMEOUT_S), "--request",
         "POST", "--data-binary", "@-", "--dump-header", "-", "--output", os.devnull,
         "--write-out", "%{http_version} %{num_connects}\\n", *options, url],
        input=body, capture_output=True, check=True)
    return responses_of(result.stdout.decode())


def responses_of(text):
    """Returns [{status, protocol, connects, headers}] of what `post` makes curl print."""
    found = []
    for head, protocol, connects in re.findall(
            r"(HTTP/.*?\r\n\r\n)([\d.]+) (\d+)\n", text, re.DOTALL):
        head = re.sub(r"\AHTTP/\S+ 100 .*?\r\n\r\n", "", head, flags=re.DOTALL)
        first, *lines = head.strip().split("\r\n")
        headers = [line.split(": ", 1) for line in lines]
        found.append({"status": int(first.split()[1]), "protocol": protocol,
                      "connects": int(connects),
                      "headers": {name.lower(): value for name, value in headers}})
    return found
