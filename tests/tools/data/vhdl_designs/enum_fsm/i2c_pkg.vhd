library ieee;
use ieee.std_logic_1164.all;

package i2c_pkg is
  type i2c_state_t is (st_idle, st_start, st_addr, st_ack1, st_wr, st_rd, st_ack2, st_stop);
  attribute enum_encoding : string;
  attribute enum_encoding of i2c_state_t : type is "000 001 011 010 110 111 101 100";
  type cmd_t is (CMD_NONE, CMD_WRITE, CMD_READ);
  function next_of(s : i2c_state_t) return i2c_state_t;
end package;

package body i2c_pkg is
  function next_of(s : i2c_state_t) return i2c_state_t is
  begin
    if s = i2c_state_t'high then
      return i2c_state_t'low;
    end if;
    return i2c_state_t'succ(s);
  end function;
end package body;
