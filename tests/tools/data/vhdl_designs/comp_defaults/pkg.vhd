library ieee;
use ieee.std_logic_1164.all;

package comps is
  component debounce
    generic (CYCLES : positive := 4; ACTIVE_LOW : boolean := false);
    port (clk, din : in std_logic; dout : out std_logic);
  end component;
  component edge_detect
    generic (RISING : boolean := true);
    port (clk, d : in std_logic; pulse : out std_logic);
  end component;
end package;
