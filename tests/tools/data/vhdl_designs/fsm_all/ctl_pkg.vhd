library ieee;
use ieee.std_logic_1164.all;

package ctl_pkg is
  type state_t is (IDLE, LOAD, RUN, DRAIN, FAULT);
  constant CMD_NOP  : std_logic_vector(3 downto 0) := "0000";
  constant CMD_GO   : std_logic_vector(3 downto 0) := "1---";
  constant CMD_STOP : std_logic_vector(3 downto 0) := "01--";
end package;
