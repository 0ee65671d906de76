/* VHDL-2008 statements: process (all), matching and condition operators, reduction operators,
   sequential conditional and selected assignments, force and release, the three generates
   with alternatives, case generates, external names. */
context work.base_context;
use work.int_fifo.all;

entity core is
  generic (mode : natural := 1; width : positive := 8);
  port (clk, rst : in std_logic;
        d : in std_logic_vector(width - 1 downto 0);
        q : out std_logic_vector(width - 1 downto 0);
        any : out std_ulogic);
end entity core;

architecture rtl of core is
  signal r : std_logic_vector(width - 1 downto 0);
  signal sel : std_logic_vector(1 downto 0);
  signal u : unsigned(width - 1 downto 0);
  signal hit : std_ulogic;
  shared variable fifo : fifo_t;
begin
  comb : process (all)
    variable v : integer;
    variable t : std_logic_vector(width - 1 downto 0);
  begin
    any <= or d;
    hit <= d(0) ?= '1';
    if ?? hit then
      v := 1 when d(1) = '1' else 2 when d(2) = '1' else 3;
    else
      v := 0;
    end if;
    t := d;
    q <= t when rst = '0' else (others => '0');
    case? sel is
      when "1-" => v := 4;
      when others => v := 5;
    end case?;
    u <= unsigned(d) + 1;
    if (d ?/= r) = '1' and (u ?< 4) = '1' and (u ?<= 4) = '1' and (u ?> 1) = '1' and (u ?>= 1) = '1' then
      v := v + 1;
    end if;
    sel <= (nand d(1 downto 0)) & (xor d(3 downto 2));
  end process comb;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      r <= d;
      fifo.push(to_integer(unsigned(d)));
    end if;
  end process;

  gen_if : if first: mode = 0 generate
    r(0) <= '0';
  elsif second: mode = 1 generate
    r(0) <= '1';
  else third: generate
    r(0) <= 'Z';
  end generate gen_if;

  gen_if_long : if mode > 5 generate
    signal t : std_logic;
  begin
    t <= '1';
  end;
  else generate
  end;
  end generate gen_if_long;

  gen_case : case mode generate
    when one: 1 =>
      hit <= '1';
    when two: 2 | 3 =>
      hit <= '0';
    when others =>
      hit <= 'X';
  end generate gen_case;

  gen_for : for i in 0 to width - 1 generate
  begin
  end generate;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal d, q : std_logic_vector(7 downto 0);
  signal any : std_ulogic;
begin
  dut : entity work.core port map (clk => clk, rst => '0', d => d, q => q, any => any);
  clk <= not clk after 5 ns;
  stim : process
    alias dut_r is << signal .tb.dut.r : std_logic_vector(7 downto 0) >>;
    alias fifo_depth is << constant @work.int_fifo.store_t : natural >>;
    alias dut_mode is << constant dut.mode : natural >>;
  begin
    d <= x"0F";
    wait for 10 ns;
    d <= force x"AA";
    wait for 10 ns;
    d <= release;
    assert dut_r = << signal ^.tb.dut.r : std_logic_vector(7 downto 0) >>;
    d <= x"F0" when dut_mode = 1 else x"00";
    report "mode " & integer'image(dut_mode) & " size " & to_string(d);
    std.env.stop;
    wait;
  end process stim;
end architecture sim;
