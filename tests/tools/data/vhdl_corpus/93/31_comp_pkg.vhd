-- Components declared in a package, generics with defaults in port ranges, open actuals (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;

package comps is
  component sync_ff
    generic (STAGES : positive := 2; INIT : std_logic := '0');
    port (clk : in std_logic; d : in std_logic; q : out std_logic);
  end component;
  component cnt_n is
    generic (W : positive := 4);
    port (clk, rst : in std_logic; q : out std_logic_vector(W - 1 downto 0); wrap : out std_logic);
  end component cnt_n;
end package;

library ieee;
use ieee.std_logic_1164.all;
entity sync_ff is
  generic (STAGES : positive := 2; INIT : std_logic := '0');
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end;
architecture rtl of sync_ff is
  signal sr : std_logic_vector(STAGES - 1 downto 0) := (others => INIT);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sr <= sr(STAGES - 2 downto 0) & d;
    end if;
  end process;
  q <= sr(STAGES - 1);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity cnt_n is
  generic (W : positive := 4);
  port (clk, rst : in std_logic; q : out std_logic_vector(W - 1 downto 0); wrap : out std_logic);
end;
architecture rtl of cnt_n is
  signal c : unsigned(W - 1 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then c <= (others => '0'); else c <= c + 1; end if;
    end if;
  end process;
  q <= std_logic_vector(c);
  wrap <= '1' when c = (c'range => '1') else '0';
end;

library ieee;
use ieee.std_logic_1164.all;
library work;
use work.comps.all;
entity sys is
  port (clk, rst, async_in : in std_logic; cnt : out std_logic_vector(7 downto 0); s : out std_logic);
end;
architecture struct of sys is
  signal rst_s : std_logic;
begin
  u_sync : sync_ff generic map (STAGES => 3) port map (clk => clk, d => rst, q => rst_s);
  u_sync2 : sync_ff port map (clk, async_in, s);
  u_cnt : cnt_n generic map (8) port map (clk => clk, rst => rst_s, q => cnt, wrap => open);
  u_cnt2 : work.comps.cnt_n port map (clk, rst_s, open, open);
end;
