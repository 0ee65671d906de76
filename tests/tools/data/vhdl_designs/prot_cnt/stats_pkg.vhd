library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stats_pkg is
  type counter_pt is protected
    procedure reset;
    procedure incr(by : natural := 1);
    impure function value return natural;
    impure function image return string;
  end protected counter_pt;

  type event_log_pt is protected
    procedure log(code : std_logic_vector(3 downto 0));
    impure function count(code : std_logic_vector(3 downto 0)) return natural;
  end protected;
end package;

package body stats_pkg is
  type counter_pt is protected body
    variable n : natural := 0;
    procedure reset is
    begin
      n := 0;
    end procedure;
    procedure incr(by : natural := 1) is
    begin
      n := n + by;
    end procedure;
    impure function value return natural is
    begin
      return n;
    end function;
    impure function image return string is
    begin
      return "count=" & integer'image(n);
    end function;
  end protected body counter_pt;

  type event_log_pt is protected body
    type counts_t is array (0 to 15) of natural;
    variable counts : counts_t := (others => 0);
    procedure log(code : std_logic_vector(3 downto 0)) is
    begin
      counts(to_integer(unsigned(code))) := counts(to_integer(unsigned(code))) + 1;
    end procedure;
    impure function count(code : std_logic_vector(3 downto 0)) return natural is
    begin
      return counts(to_integer(unsigned(code)));
    end function;
  end protected body;
end package body;
