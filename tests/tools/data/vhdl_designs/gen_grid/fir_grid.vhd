library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A transposed FIR filter: one stage per coefficient, a processing element where the
-- coefficient is not zero and a plain delay where it is.
entity fir_grid is
  generic (W : positive := 8; COEFS : integer_vector := (3, 0, -2, 0, 1));
  port (
    clk : in  std_logic;
    x   : in  signed(W - 1 downto 0);
    y   : out signed(2 * W - 1 downto 0)
  );
end entity;

architecture rtl of fir_grid is
  component pe
    generic (W : integer := 8; COEF : signed(W - 1 downto 0) := (others => '0'));
    port (clk : in std_logic; x : in signed(W - 1 downto 0); acc_in : in signed(2 * W - 1 downto 0);
          acc_out : out signed(2 * W - 1 downto 0));
  end component;
  type sum_array is array (0 to COEFS'length) of signed(2 * W - 1 downto 0);
  signal sums : sum_array;
begin
  sums(0) <= (others => '0');
  stages : for i in 0 to COEFS'length - 1 generate
    mac : if COEFS(COEFS'high - i) /= 0 generate
      u : pe generic map (W => W, COEF => to_signed(COEFS(COEFS'high - i), W))
        port map (clk => clk, x => x, acc_in => sums(i), acc_out => sums(i + 1));
    end generate;
    delay : if COEFS(COEFS'high - i) = 0 generate
      u : entity work.pass_cell generic map (W => W) port map (clk => clk, acc_in => sums(i), acc_out => sums(i + 1));
    end generate;
  end generate;
  y <= sums(COEFS'length);
end architecture;
