-- Generate statements with VHDL-2008 alternatives.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder_sel is
  generic (KIND : string := "ripple"; W : positive := 8; STAGES : natural := 2);
  port (clk : in std_logic; a, b : in unsigned(W - 1 downto 0); s : out unsigned(W downto 0));
end;

architecture rtl of adder_sel is
  type pipe_t is array (0 to STAGES) of unsigned(W downto 0);
  signal pipe : pipe_t;
begin
  g_kind : if g_fast : KIND = "fast" generate
    pipe(0) <= ('0' & a) + b;
  elsif g_rip : KIND = "ripple" generate
    signal c : unsigned(W downto 0);
  begin
    c <= resize(a, W + 1) + resize(b, W + 1);
    pipe(0) <= c;
  end g_rip;
  else g_other : generate
    pipe(0) <= (others => '0');
  end generate g_kind;

  g_stage : for i in 1 to STAGES generate
    process (clk)
    begin
      if rising_edge(clk) then
        pipe(i) <= pipe(i - 1);
      end if;
    end process;
  end generate;

  g_out : case STAGES generate
    when z : 0 =>
      s <= pipe(0);
    when 1 | 2 =>
      s <= pipe(STAGES);
    when others =>
      s <= pipe(STAGES) + 0;
  end generate g_out;
end;
