library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tree_pkg.all;

-- A reduction tree that instantiates itself on each half of its inputs.
entity adder_tree is
  generic (N : positive := 8; W : positive := 8; REG_EVERY : natural := 2; LEVEL : natural := 0);
  port (
    clk : in  std_logic;
    x   : in  slv_array(0 to N - 1)(W - 1 downto 0);
    s   : out std_logic_vector(W + clog2(N) - 1 downto 0)
  );
end entity;

architecture recursive of adder_tree is
  constant NL : positive := N / 2 + N mod 2;
  constant NR : natural  := N / 2;
  constant OW : positive := W + clog2(N);
begin
  g_leaf : if N = 1 generate
    s <= x(0);
  end generate;

  g_node : if N > 1 generate
    signal sl : std_logic_vector(W + clog2(NL) - 1 downto 0);
    signal sr : std_logic_vector(W + clog2(NR) - 1 downto 0);
    signal sum : unsigned(OW - 1 downto 0);
  begin
    u_l : entity work.adder_tree
      generic map (N => NL, W => W, REG_EVERY => REG_EVERY, LEVEL => LEVEL + 1)
      port map (clk => clk, x => x(0 to NL - 1), s => sl);
    u_r : entity work.adder_tree
      generic map (N => NR, W => W, REG_EVERY => REG_EVERY, LEVEL => LEVEL + 1)
      port map (clk => clk, x => x(NL to N - 1), s => sr);
    sum <= resize(unsigned(sl), OW) + resize(unsigned(sr), OW);

    g_reg : if REG_EVERY > 0 and LEVEL mod REG_EVERY = 0 generate
      process (clk)
      begin
        if rising_edge(clk) then
          s <= std_logic_vector(sum);
        end if;
      end process;
    end generate;
    g_comb : if REG_EVERY = 0 or LEVEL mod REG_EVERY /= 0 generate
      s <= std_logic_vector(sum);
    end generate;
  end generate;
end architecture;
