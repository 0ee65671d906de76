library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_chain is
  generic (N : positive := 4; W : positive := 8);
  port (clk : in std_logic; a, b : in unsigned(N * W - 1 downto 0); y : out unsigned(2 * W - 1 downto 0));
end entity;

architecture str of mac_chain is
  component mac_cell
    generic (W : positive := 8);
    port (clk : in std_logic; a, b : in unsigned(W - 1 downto 0); acc_in : in unsigned(2 * W - 1 downto 0);
          acc_out : out unsigned(2 * W - 1 downto 0));
  end component;
  type acc_t is array (0 to N) of unsigned(2 * W - 1 downto 0);
  signal acc : acc_t;
begin
  acc(0) <= (others => '0');
  stage : for i in 0 to N - 1 generate
    first : if i = 0 generate
      u : mac_cell generic map (W => W)
        port map (clk => clk, a => a(W - 1 downto 0), b => b(W - 1 downto 0), acc_in => acc(0), acc_out => acc(1));
    end generate;
    rest : if i > 0 generate
      u : mac_cell generic map (W => W)
        port map (clk => clk, a => a((i + 1) * W - 1 downto i * W), b => b((i + 1) * W - 1 downto i * W),
                  acc_in => acc(i), acc_out => acc(i + 1));
    end generate;
  end generate;
  y <= acc(N);
end architecture;
