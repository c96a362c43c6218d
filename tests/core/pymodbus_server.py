#!/usr/bin/python3
"""A Modbus server built on pymodbus, the independent peer of the cross-check tests.

  pymodbus_server.py --serial PATH --unit N --writes FILE --float-reg R
  pymodbus_server.py --tcp-any   --unit N --writes FILE --float-reg R

Holds 100 holding registers from address 0: register i holds 0x1000 + 0x0101 * i, except
registers R and R + 1, which hold the float 3.14159 with its low-order word first. Every write
is appended to FILE as "W <first> <value>...", followed by "F <value>" with the float that
registers R, R + 1 then hold, decoded here with struct. Prints "READY" (with --tcp-any
"READY <ip>") once it serves.
"""
import argparse
import asyncio
import logging
import struct
import sys

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.framer.rtu_framer import ModbusRtuFramer
from pymodbus.server.async_io import ModbusSerialServer, ModbusTcpServer

INITIAL_FLOAT = 3.14159


def float_to_regs(value):
    low, high = struct.unpack("<HH", struct.pack("<f", value))
    return [low, high]


def regs_to_float(low, high):
    return struct.unpack("<f", struct.pack("<HH", low, high))[0]


class LoggedBlock(ModbusSequentialDataBlock):
    def __init__(self, values, log_path, float_reg):
        super().__init__(0, values)
        self.log_path = log_path
        self.float_reg = float_reg

    def setValues(self, address, values):  # pylint: disable=invalid-name
        super().setValues(address, values)
        regs = super().getValues(self.float_reg, 2)
        with open(self.log_path, "a", encoding="ascii") as log:
            log.write("W %d %s\n" % (address, " ".join(str(v) for v in values)))
            log.write("F %.9g\n" % regs_to_float(regs[0], regs[1]))


def make_context(args):
    values = [(0x1000 + 0x0101 * i) & 0xFFFF for i in range(100)]
    values[args.float_reg:args.float_reg + 2] = float_to_regs(INITIAL_FLOAT)
    block = LoggedBlock(values, args.writes, args.float_reg)
    # zero_mode: request address 0 is register 0 of the block.
    slave = ModbusSlaveContext(hr=block, zero_mode=True)
    return ModbusServerContext(slaves={args.unit: slave}, single=False)


async def serve_serial(args, context):
    server = ModbusSerialServer(context, framer=ModbusRtuFramer, port=args.serial,
                                baudrate=115200, timeout=0.01)
    await server.start()
    print("READY", flush=True)
    await asyncio.Event().wait()


async def serve_tcp(args, context):
    # First free loopback address on port 502, so parallel tests do not collide.
    start = args.seed % 50000
    for k in range(2000):
        n = (start + k) % 50000 + 10000
        if n & 0xFF in (0, 255):
            continue
        ip = "127.%d.%d.%d" % (n >> 16, (n >> 8) & 0xFF, n & 0xFF)
        server = ModbusTcpServer(context, address=(ip, 502), allow_reuse_address=True)
        task = asyncio.ensure_future(server.serve_forever())
        done, _ = await asyncio.wait([task, server.serving], return_when=asyncio.FIRST_COMPLETED)
        if server.serving.done():
            print("READY " + ip, flush=True)
            await task
            return
        if task.exception() is None:
            return
    print("NO ADDRESS", flush=True)


def main():
    # Exceptions the tests provoke on purpose are logged by pymodbus as errors.
    logging.getLogger("pymodbus").setLevel(logging.CRITICAL)
    parser = argparse.ArgumentParser()
    parser.add_argument("--serial")
    parser.add_argument("--tcp-any", action="store_true")
    parser.add_argument("--unit", type=int, default=1)
    parser.add_argument("--writes", required=True)
    parser.add_argument("--float-reg", type=int, default=40)
    parser.add_argument("--seed", type=int, default=0)
    args = parser.parse_args()
    context = make_context(args)
    if args.serial:
        asyncio.run(serve_serial(args, context))
    elif args.tcp_any:
        asyncio.run(serve_tcp(args, context))
    else:
        parser.error("--serial or --tcp-any")


if __name__ == "__main__":
    sys.exit(main())
