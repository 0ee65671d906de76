-- Interface-heavy entities: unconstrained ports, generics from generics, defaults.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mux_n is
  generic (N : positive := 4; W : positive := 8);
  port (
    d   : in  std_logic_vector(N * W - 1 downto 0);
    sel : in  natural range 0 to N - 1;
    y   : out std_logic_vector(W - 1 downto 0)
  );
end;
architecture rtl of mux_n is
begin
  y <= d((sel + 1) * W - 1 downto sel * W);
end;

library ieee;
use ieee.std_logic_1164.all;
entity reduce_or is
  port (v : in std_logic_vector; y : out std_logic);
end;
architecture rtl of reduce_or is
begin
  process (v)
    variable r : std_logic;
  begin
    r := '0';
    for i in v'range loop r := r or v(i); end loop;
    y <= r;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity bus_top is
  generic (LANES : positive := 3; LANE_W : positive := 4; TOTAL : positive := 12);
  port (d : in std_logic_vector(TOTAL - 1 downto 0); sel : in natural range 0 to LANES - 1;
        y : out std_logic_vector(LANE_W - 1 downto 0); any : out std_logic; open_o : out std_logic := '0');
end;
architecture rtl of bus_top is
  signal m : std_logic_vector(LANE_W - 1 downto 0);
begin
  u_mux : entity work.mux_n generic map (N => LANES, W => LANE_W) port map (d => d, sel => sel, y => m);
  u_or : entity work.reduce_or port map (v => m, y => any);
  u_or2 : entity work.reduce_or port map (v => d(3 downto 0), y => open);
  y <= m;
end;
